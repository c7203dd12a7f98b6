/*
 * Checks that a settings file survives restarts, damage and failed writes. Each Open() builds
 * another StoredSettings on the same path, which stands for a new run of the program, and its
 * callback adds to the shared `problems` list. The tests judge a run by the values it reads, by
 * whether the file is still there and by how many problems were told.
 */
#include <gmock/gmock.h>

#include "platform/Files.h"
#include "platform/StoredSettings.h"
#include "support/TestData.h"

namespace platform {
namespace {

struct StoredSettingsTest : testing::Test {
  StoredSettings Open() {
    return StoredSettings(file, [this](const std::string& line) { problems.push_back(line); });
  }

  test::TempFolder folder;
  std::filesystem::path file = folder / "settings";
  std::vector<std::string> problems;
};

TEST_F(StoredSettingsTest, KeepsAnyBytesAcrossRunsOnceSaved) {
  // The length is given because the text holds a zero byte, at which a plain literal would end; 21
  // counts that byte and the ones after it.
  const std::string odd("45358,75 a%20\n\r\0\xff end", 21);
  StoredSettings first = Open();
  first.SetInt(odd, -7);
  first.SetText("", odd);
  first.SetText("empty", "");
  EXPECT_FALSE(Open().Has(odd));
  ASSERT_TRUE(first.Save());

  const StoredSettings second = Open();
  EXPECT_EQ(second.GetInt(odd), -7);
  EXPECT_EQ(second.GetText(""), odd);
  EXPECT_EQ(second.GetText("empty", "fallback"), "");
  EXPECT_EQ(second.GetText(odd, "fallback"), "fallback");
  EXPECT_EQ(second.GetInt("empty", 3), 3);
  EXPECT_THAT(problems, testing::IsEmpty());
}

TEST_F(StoredSettingsTest, AStoreCutAnywhereReadsAsEmptyAndIsSetAside) {
  StoredSettings settings = Open();
  settings.SetInt("a", 12);
  settings.SetText("b", "end");
  settings.Save();
  const std::string whole = *ReadFile(file);

  for (size_t length = 0; length + 1 < whole.size(); ++length) {
    WriteFileAtomically(file, whole.substr(0, length));
    EXPECT_FALSE(Open().Has("a")) << length;
    EXPECT_FALSE(FileExists(file));
    // `problems` is not emptied between cuts, so each length must add exactly one: one after
    // length 0, two after length 1.
    EXPECT_EQ(problems.size(), length + 1);
  }
}

TEST_F(StoredSettingsTest, MutatedStoresAreReadOrSetAside) {
  const std::string whole = "settings 1\nint a%20 12\ntext b %41%4\nend\n";
  for (size_t at = 0; at < whole.size(); ++at) {
    for (const char byte : {'\0', '\n', ' ', '%', '9'}) {
      std::string mutated = whole;
      mutated[at] = byte;
      LineFile(file).Append(mutated.substr(0, mutated.size() - 1));
      problems.clear();
      Open();
      EXPECT_EQ(FileExists(file), problems.empty());
    }
  }
}

TEST_F(StoredSettingsTest, AFailedSaveIsReportedAndTriedAgain) {
  StoredSettings settings = Open();
  settings.SetInt("count", 1);
  settings.Save();
  {
    const SaveHook brokenDisk([](SaveStep, const auto&) { return false; });
    // The same value as on disk counts as no change, so this succeeds although the hook fails any
    // step of a save.
    settings.SetInt("count", 1);
    EXPECT_TRUE(settings.SaveIfChanged());
    settings.SetInt("count", 2);
    EXPECT_FALSE(settings.SaveIfChanged());
  }
  EXPECT_EQ(problems.size(), 1u);
  EXPECT_EQ(Open().GetInt("count"), 1);

  EXPECT_TRUE(settings.SaveIfChanged());
  EXPECT_EQ(Open().GetInt("count"), 2);
}

}  // namespace
}  // namespace platform
