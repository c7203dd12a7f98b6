/*
 * Runs the file helpers against real temporary folders: whole reads, atomic saves, setting files
 * aside, confining names to a folder and writing line by line. A SaveHook is called at the steps
 * of a save and can make one fail or slip other work in between. Tests then read the file back and
 * count the folder's entries, which also reveals leftover temporary files.
 */
#include <thread>

#include <gmock/gmock.h>

#include "platform/Files.h"
#include "support/TestData.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

auto CountFiles(const test::TempFolder& folder) {
  // The empty braces become the end iterator. Entries of subfolders are not counted.
  return std::distance(fs::directory_iterator(folder.Path()), {});
}

TEST(Files, ReadsBytesOfRegularFilesOnly) {
  const test::TempFolder folder;
  // The length is given because the literal contains a zero byte, at which the string would
  // otherwise end.
  const std::string bytes("a\0\r\n\xff", 5);
  WriteFileAtomically(folder / "file", bytes);

  EXPECT_EQ(ReadFile(folder / "file"), bytes);
  EXPECT_EQ(ReadFile(folder / "missing"), std::nullopt);
  EXPECT_EQ(ReadFile(folder.Path()), std::nullopt);
  // This device never runs out of bytes, so an attempt to read it to the end would not return.
  EXPECT_EQ(ReadFile("/dev/zero"), std::nullopt);
}

TEST(Files, ASaveThatFailsAtAnyStepLeavesTheOldFileAndNoLitter) {
  const test::TempFolder folder;
  WriteFileAtomically(folder / "file", "old");

  for (const SaveStep bad : {SaveStep::Create, SaveStep::Write, SaveStep::Sync, SaveStep::Rename}) {
    // Returning false makes that step fail. The hook lasts for one turn of the loop, so the save
    // after the loop succeeds.
    const SaveHook hook([bad](SaveStep step, const fs::path&) { return step != bad; });
    EXPECT_THROW(WriteFileAtomically(folder / "file", "new"), std::system_error);
    EXPECT_EQ(ReadFile(folder / "file"), "old");
    EXPECT_EQ(CountFiles(folder), 1);
  }
  EXPECT_THROW(WriteFileAtomically(folder / "no/such/folder", "new"), std::system_error);

  WriteFileAtomically(folder / "file", "new");
  EXPECT_EQ(ReadFile(folder / "file"), "new");
}

TEST(Files, OverlappingSavesDoNotMix) {
  const test::TempFolder folder;
  const SaveHook hook([](SaveStep step, const fs::path& target) {
    if (step == SaveStep::Rename) {
      // A second save of the same file runs from start to end while the outer one is written but
      // not yet renamed. It has a thread of its own; if the hook also acted there, each save would
      // start another without end.
      std::thread([&] { WriteFileAtomically(target, "the longer inner text"); }).join();
      EXPECT_EQ(ReadFile(target), "the longer inner text");
    }
    return true;
  });
  WriteFileAtomically(folder / "file", "outer");

  // The outer rename comes last and wins. With a shared temporary file, the tail of the longer
  // text could show up here.
  EXPECT_EQ(ReadFile(folder / "file"), "outer");
  EXPECT_EQ(CountFiles(folder), 1);
}

TEST(Files, SettingAsideNeverOverwrites) {
  const test::TempFolder folder;
  WriteFileAtomically(folder / "list.bin", "first");
  const auto first = SetAside(folder / "list.bin");
  WriteFileAtomically(folder / "list.bin", "second");
  const auto second = SetAside(folder / "list.bin");

  // Both results are dereferenced below, so the test must stop here if either is empty.
  ASSERT_TRUE(first && second);
  EXPECT_THAT(second->filename().string(), testing::StartsWith("list.bin"));
  EXPECT_EQ(ReadFile(*first), "first");
  EXPECT_EQ(ReadFile(*second), "second");
  EXPECT_EQ(SetAside(folder / "list.bin"), std::nullopt);
  EXPECT_EQ(CountFiles(folder), 2);
}

TEST(Files, NamesFromOutsideStayInsideTheFolder) {
  EXPECT_EQ(PathInside("/assets", "Scanner/Pod.ogg"), "/assets/Scanner/Pod.ogg");
  // After "a/.." cancels out, "..b.ogg" is left, an ordinary name that merely begins with dots.
  EXPECT_EQ(PathInside("/assets", "a/../..b.ogg"), "/assets/..b.ogg");
  // "./../assets2/x" ends up in a sibling folder whose path also begins with "/assets", so
  // comparing the text of the paths would not be enough.
  for (const char* name : {"", "..", "../x", "a/../../x", "./../assets2/x", "/etc/passwd"}) {
    EXPECT_EQ(PathInside("/assets", name), std::nullopt) << name;
  }
  EXPECT_EQ(PathInside("/assets", std::string_view("a\0.ogg", 6)), std::nullopt);
}

TEST(Files, ALineFileStartsFreshAndIsCompleteAfterEachLine) {
  const test::TempFolder folder;
  WriteFileAtomically(folder / "log", "a long text from an earlier run\n");
  LineFile file(folder / "log");

  EXPECT_TRUE(file.Append("one"));
  // The file is read while `file` is still open, so a line may not wait in a buffer.
  EXPECT_EQ(ReadFile(folder / "log"), "one\n");
  // A file that cannot be opened shows up as a failed Append, not as an exception from the
  // constructor. Writes to /dev/full fail for lack of space.
  EXPECT_FALSE(LineFile(folder / "no/such/folder").Append("one"));
  EXPECT_FALSE(LineFile("/dev/full").Append("one"));
}

}  // namespace
}  // namespace platform
