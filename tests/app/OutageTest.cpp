/*
 * Runs the whole app against a failing server or a failing disk and compares the data folder
 * before and after. The rigs of a test share one temporary folder, so that each run finds what the
 * one before it stored, and a block closes each earlier rig before the next one starts. A fault
 * may cost a run its fresh data, but the stored files must keep their contents, and a later sound
 * run must fill the feeds.
 */
#include <map>

#include "app/catalogue/ActivationDataLoader.h"
#include "app/feeds/NotificationManager.h"
#include "app/feeds/WisdomKeepersDatabase.h"
#include "app/playlists/Playlists.h"
#include "app/pyramids/Pyramids.h"
#include "app/shell/LogHandler.h"
#include "app/shell/MainLogic.h"
#include "engine/web/Web.h"
#include "platform/Files.h"
#include "support/Rig.h"

namespace aurelith {
namespace {

using platform::SaveStep;
using test::Rig;
using test::RigOptions;
using test::TestServer;

constexpr float kLongFrame = 0.25f;
constexpr const char* kCatalogue = "/ActivationsNew.csv";
constexpr const char* kSettingsFile = "settings.json";

using Files = std::map<std::string, std::string>;

/// All but the log, which every run begins anew.
Files FilesIn(const test::TempFolder& folder) {
  Files files;
  for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
    // File names map to whole contents, so comparing two of these maps finds added, missing and
    // changed files alike.
    files[file.path().filename()] = platform::ReadFile(file).value();
  }
  files.erase(LogHandler::kFileName);
  return files;
}

/// From the intro until after the feeds' refresh. Unlike the rig, it gives up on a request.
void RunPastTheRefresh(Rig& rig, double patience = 30) {
  rig.AwaitEarthScene();
  rig.Run(4, kLongFrame);
  rig.Tap("Intro Screen");
  // 30 seconds in steps of 0.25 make 120 frames, and before each one the open requests get up to
  // `patience` to end.
  for (float time = 0; time < 30; time += kLongFrame) {
    Web::Current().WaitForPending(patience);
    rig.Frame(kLongFrame);
  }
  ASSERT_TRUE(MainLogic::AtEarth());
}

void ExpectEveryFeed() {
  EXPECT_TRUE(ActivationDataLoader::GetActivationDataFromName("Ember"));
  EXPECT_FALSE(Pyramids::Instance()._pyramids.empty());
  EXPECT_TRUE(NotificationManager::GetMessage(0));
  EXPECT_FALSE(WisdomKeepersDatabase::GetWisdoms("Tyvra").empty());
}

void ExpectABuiltInPlaylistToPlay(Rig& rig) {
  rig.OpenMenu("Playlists");
  rig.Tap("Toward Sleep/Play");
  rig.Run(3, kLongFrame);
  EXPECT_EQ(rig.Tone(), "Tones/FireflyGrove.ogg");
}

RigOptions Using(const test::TempFolder& folder, decltype(RigOptions::prepare) prepare = {}) {
  // The start has to be at the intro, since RunPastTheRefresh taps it away. Without `prepare` the
  // server stays sound.
  return {.stage = {.dataFolder = folder.Path()},
          .start = RigOptions::Start::AtIntro,
          .prepare = std::move(prepare)};
}

// ---- The server

enum class Fault { Refuses, Stalls, CutsOff, Circles, Answers500 };

/// The probe stays sound, so that the app believes itself online and tries every download.
void Break(Fault fault, TestServer& server, Settings& settings) {
  constexpr const char* kAll = TestServer::kEveryPath;
  server.Answer("/probe.html", settings.ConnectivityProbeMarker);
  switch (fault) {
    // This fault changes the address instead of the server, so the server sees no download at all.
    case Fault::Refuses: settings.StorageBucketUrl = TestServer::RefusingUrl(); break;
    case Fault::Stalls: return server.Stall(kAll);
    case Fault::CutsOff: return server.CutOff(kAll, std::string(4000, 'x'));
    // The target is itself covered by the rule for every path, so each redirect leads to the next.
    case Fault::Circles: return server.Redirect(kAll, server.Url("/again"));
    case Fault::Answers500: return server.Answer(kAll, "Oops", 500);
  }
}

class SlowServerOutage : public testing::TestWithParam<Fault> {};

TEST_P(SlowServerOutage, SpoilsNeitherAFirstRunNorALaterOne) {
  const test::TempFolder folder;
  const Fault fault = GetParam();
  const RigOptions broken = Using(folder, std::bind_front(Break, fault));
  // Waiting on a stalled server is in vain, and the wait comes back before each of the 120 frames.
  const double patience = fault == Fault::Stalls ? 0.01 : 30;
  {
    Rig rig(broken);
    RunPastTheRefresh(rig, patience);
    EXPECT_THAT(FilesIn(folder), testing::IsEmpty());
    ExpectABuiltInPlaylistToPlay(rig);
  }
  {
    Rig rig(Using(folder));
    RunPastTheRefresh(rig);
    ExpectEveryFeed();
  }
  const Files before = FilesIn(folder);
  Rig rig(broken);
  RunPastTheRefresh(rig, patience);
  // Shows that the fault was really met: the request arrives and is then spoiled, except with
  // Refuses, where it goes elsewhere.
  EXPECT_EQ(rig.server.Requests(kCatalogue).empty(), fault == Fault::Refuses);
  ExpectEveryFeed();
  EXPECT_EQ(FilesIn(folder), before);
}

INSTANTIATE_TEST_SUITE_P(, SlowServerOutage,
                         testing::Values(Fault::Refuses, Fault::Stalls, Fault::CutsOff,
                                         Fault::Circles, Fault::Answers500));

// ---- The disk

void CreatePlaylist(Rig& rig, const std::string& name) {
  rig.OpenMenu("Playlists");
  rig.Tap("NEW PLAYLIST");
  rig.Settle();
  rig.Type(name);
  rig.Tap("Popup/CREATE");
  rig.Settle();
  EXPECT_TRUE(rig.Sees(name));
}

void ServeANewCatalogue(TestServer& server, Settings&) {
  // One unfamiliar row is enough to tell this download from the catalogue stored earlier.
  server.Answer(kCatalogue, "Name,MainGroup,SubGroup\nNewcomer,Ruby,None\n");
}

class SlowDiskOutage : public testing::TestWithParam<SaveStep> {};

TEST_P(SlowDiskOutage, LeavesTheEarlierFilesAndTheNextStartRecovers) {
  const test::TempFolder folder;
  {
    Rig rig(Using(folder));
    RunPastTheRefresh(rig);
    CreatePlaylist(rig, "Kept");
  }
  const Files before = FilesIn(folder);
  {
    // Declared before the hook and the rig, so that it outlives both, and saves made while the rig
    // closes still meet the hook.
    std::vector<std::string> failed;
    const platform::SaveHook hook([&](SaveStep step, const std::filesystem::path& target) {
      if (step == GetParam()) failed.push_back(target.filename());
      return step != GetParam();
    });
    RigOptions options = Using(folder, ServeANewCatalogue);
    // On another day, so that there is a new time to store.
    options.stage.device.utcNow = *platform::DateTime::FromParts({2024, 4, 1});
    Rig rig(options);
    RunPastTheRefresh(rig);
    // The locations are read through a filtered copy, so this run has none.
    EXPECT_THAT(rig.TakeExceptions(), testing::ElementsAre(testing::HasSubstr("Tevix.xml")));
    EXPECT_TRUE(ActivationDataLoader::GetActivationDataFromName("Ember"));
    // The name shows in the list even though its file can't be saved, so only the next start tells
    // the two playlists apart.
    CreatePlaylist(rig, "Lost");
    rig.App().Handle(platform::PauseEvent{true});
    // Proves that the chosen step was reached for each of these seven files. Order, repeats and
    // further files don't matter.
    EXPECT_THAT(failed,
                testing::IsSupersetOf({kSettingsFile, Playlists::kUserFile, "ActivationsNew.csv",
                                       "LocationsNew.kml", "MessagesNew.tsv", "VersionsNew.csv",
                                       "WisdomNew.tsv"}));
  }
  EXPECT_EQ(FilesIn(folder), before);

  Rig rig(Using(folder, ServeANewCatalogue));
  RunPastTheRefresh(rig);
  ExpectEveryFeed();
  // Has to stop the test on a wrong count, because the next line reads the first entry.
  ASSERT_EQ(Playlists::GetUserPlaylists().size(), 1U);
  EXPECT_EQ(Playlists::GetUserPlaylists()[0]->_name, "Kept");
  // The file holds the newcomer while this run still knew Ember above: a download is stored for
  // later and doesn't replace the catalogue in use. A missing file would read as empty text and
  // fail here.
  EXPECT_THAT(FilesIn(folder)["Activations.csv"], testing::HasSubstr("Newcomer"));
}

INSTANTIATE_TEST_SUITE_P(, SlowDiskOutage,
                         testing::Values(SaveStep::Create, SaveStep::Write, SaveStep::Sync,
                                         SaveStep::Rename));

}  // namespace
}  // namespace aurelith
