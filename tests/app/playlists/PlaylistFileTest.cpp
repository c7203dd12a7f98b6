/*
 * Checks that saved playlists can be read back, that a failed save keeps the earlier file, and
 * that a file which can't be decoded is moved aside instead of being lost. The tests write and
 * read one path in the stage's data folder, and inspect the log or the folder afterwards.
 */
#include "app/playlists/PlaylistFile.h"
#include "platform/Files.h"
#include "support/Stage.h"

namespace aurelith {
namespace {

using platform::SaveStep;

class PlaylistFileTest : public testing::Test {
 protected:
  void Save(const char* name) { WritePlaylistFile(path, {std::make_shared<Playlist>(name)}); }

  // Declared before the path, which is derived from it.
  test::Stage stage;
  const std::filesystem::path path = stage.DataFolder() / "playlists.bin";
};

TEST_F(PlaylistFileTest, StartsEmptyAndGivesBackWhatWasSaved) {
  EXPECT_TRUE(ReadPlaylistFile(path).empty());
  EXPECT_EQ(stage.Logged(path.string() + " doesn't exist"), 1);

  Save("Morning");

  EXPECT_EQ(ReadPlaylistFile(path).at(0)->_name, "Morning");
  EXPECT_EQ(stage.Logged("loading file at " + path.string() + " we have 1 playlists"), 1);
}

TEST_F(PlaylistFileTest, AFailedSaveIsLoggedAndLeavesTheEarlierFile) {
  Save("Morning");
  for (const auto failing : {SaveStep::Create, SaveStep::Write, SaveStep::Sync, SaveStep::Rename}) {
    // Returning false makes just the chosen step fail. The hook lasts for one pass of the loop.
    const platform::SaveHook hook([&](SaveStep step, const auto&) { return step != failing; });
    Save("Evening");
    EXPECT_EQ(ReadPlaylistFile(path).at(0)->_name, "Morning");
  }
  EXPECT_EQ(stage.Logged("could not be saved"), 4);
}

TEST_F(PlaylistFileTest, UnreadableFilesAreSetAsideAndNeverOverwritten) {
  // The second pass damages the file again after a good save, so both damaged copies must get
  // names of their own.
  for (const char* damaged : {"first", "second"}) {
    platform::WriteFileAtomically(path, damaged);
    EXPECT_TRUE(ReadPlaylistFile(path).empty());
    Save("Fresh");
  }

  std::vector<std::string> aside;
  for (const auto& file : std::filesystem::directory_iterator(stage.DataFolder())) {
    if (file.path() != path && file.path().string().starts_with(path.string())) {
      aside.push_back(platform::ReadFile(file).value());
    }
  }
  EXPECT_THAT(aside, testing::UnorderedElementsAre("first", "second"));
}

}  // namespace
}  // namespace aurelith
