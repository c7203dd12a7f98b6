/*
 * Checks that the logger copies each log line to a file and to an on-screen label. The fixture
 * starts a logger on demand, so a test can log before it exists, between two of them or after. A
 * logger announces itself with two lines, which most expectations therefore put in front of their
 * own.
 */
#include "app/shell/vantorLogger.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "support/Stage.h"

namespace aurelith {
namespace {

using namespace engine;

struct LogHandlerTest : testing::Test {
  /// Returns the label that collects the log.
  Text& StartLogger() {
    Object& object = Object::Create("Logger");
    Text& label = object.Add<Text>();
    object.Add<vantorLogger>()._text = label;
    // The logger starts up in this frame, so its greeting comes before anything the test logs
    // afterwards.
    stage.Frame();
    return label;
  }

  // Must stay first: members are initialised in order, the path needs the stage and the greeting
  // needs the path.
  test::Stage stage;
  std::filesystem::path file = stage.DataFolder() / "MyLogs.txt";
  std::string greeting = "vantorLogger: vantorLogger initialized.\nvantorLogger: saving log to " +
                         file.string() + "\n";
};

TEST_F(LogHandlerTest, ARunStartsAFreshFileThatGetsEveryLineButNoException) {
  // Stands for the log of an earlier run, which must be replaced and not extended.
  platform::WriteFileAtomically(file, std::string(1000, 'x'));
  Log::Info("too early");
  const Text& label = StartLogger();
  // The braces arrive as an argument and must come out unchanged, not be formatted a second time.
  Log::Error("{0}", "100% {}");
  Log::Exception(std::runtime_error("oops"));

  EXPECT_EQ(platform::ReadFile(file), greeting + "100% {}\n");
  EXPECT_EQ(label.GetText(), greeting + "100% {}\n");
  EXPECT_EQ(stage.Logged("100% {}"), 1);
  EXPECT_EQ(stage.TakeExceptions().size(), 1u);
}

TEST_F(LogHandlerTest, AfterAReloadEachLineIsStillWrittenOnce) {
  StartLogger().Owner().Destroy();
  Log::Info("between");
  const Text& label = StartLogger();
  Log::Info("after");

  // The second logger adds to the file of the same run, while its new label starts with its own
  // greeting.
  EXPECT_EQ(platform::ReadFile(file), greeting + "between\n" + greeting + "after\n");
  EXPECT_EQ(label.GetText(), greeting + "after\n");
  EXPECT_EQ(stage.Logged("after"), 1);
}

TEST_F(LogHandlerTest, InALongRunTheLabelKeepsOnlyTheNewestWholeLines) {
  const Text& label = StartLogger();
  // These lines come to 18,890 characters, enough to push the greeting out of the label. The cut
  // falls between lines, so the text still starts with "line ".
  for (int i = 0; i < 2000; ++i) Log::Info("line {}", i);
  EXPECT_LE(label.GetText().size(), LogHandler::kLabelCapacity);
  EXPECT_THAT(label.GetText(), testing::StartsWith("line "));
  EXPECT_THAT(label.GetText(), testing::EndsWith("line 1998\nline 1999\n"));

  // No whole line fits any more, so the label is filled exactly to its capacity, while the file
  // still keeps its beginning.
  Log::Info("{}", std::string(20'000, 'x'));
  EXPECT_EQ(label.GetText().size(), LogHandler::kLabelCapacity);
  EXPECT_THAT(platform::ReadFile(file).value_or(""), testing::StartsWith(greeting));
}

TEST_F(LogHandlerTest, AFileThatCannotBeWrittenIsReportedOnceAndStopsNothing) {
  // A directory in the file's place makes opening it for writing fail.
  std::filesystem::create_directory(file);
  StartLogger();
  Log::Info("still here");

  EXPECT_EQ(stage.Logged("still here"), 1);
  EXPECT_EQ(stage.Logged("MyLogs.txt cannot be written"), 1);
}

}  // namespace
}  // namespace aurelith
