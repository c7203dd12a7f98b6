/*
 * Checks what PlayerData carries from one run to the next, through the stored values, the device
 * log and the clips that play. A run is a Stage, and StartRun replaces it by another over the same
 * folder, so stored values survive while the stage and its log start afresh. Reload is the smaller
 * step and replaces just the PlayerData object within a run. Each test calls StartRun first,
 * because there is no stage before it.
 */
#include "app/shell/PlayerData.h"
#include "engine/core/Object.h"
#include "engine/core/Outside.h"
#include "platform/Files.h"
#include "support/Listening.h"
#include "support/Stage.h"

namespace aurelith {
namespace {

using namespace engine;
using testing::ElementsAre;

/// Runs in Paris that share a data folder.
struct PlayerDataTest : testing::Test {
  /// Ends the run, if there is one, and starts the next one that many hours later.
  void StartRun(double hoursLater = 0) {
    test::FakeDevice device;
    // The old clock has to be read before emplace, which destroys the previous stage. The rest of
    // the device is new, so a run's log starts at entry 0.
    if (stage) device.utcNow = stage->device.utcNow + platform::TimeSpan::FromHours(hoursLater);
    stage.emplace(test::StageOptions{
        .device = device, .locale = "fr_FR", .zone = "Europe/Paris", .dataFolder = folder.Path()});
    test::AddSoundPlayers();
    Reload();
  }

  static void Reload() {
    // A new stage has no PlayerData yet, while a reload within a run must remove the old one
    // before adding its successor.
    if (PlayerData::Exists()) PlayerData::Instance().Owner().Destroy();
    Object::Create("Player data").Add<PlayerData>();
  }

  int RemindersOnTwoOpenings() {
    stage->device.log.clear();
    PlayerData::PlayPleaseRunFrequencies();
    PlayerData::PlayPleaseRunFrequencies();
    return stage->Logged("/PleaseRunFrequenciesBeforePyramids.ogg");
  }

  // Declared before the stage and so destroyed after it: the folder is still there while the last
  // stage shuts down.
  test::TempFolder folder;
  std::optional<test::Stage> stage;
};

TEST_F(PlayerDataTest, RemindsOnceOnAFirstRunAndAfterMoreThanADay) {
  StartRun();
  EXPECT_EQ(RemindersOnTwoOpenings(), 1);
  // Exactly 24 hours are not yet more than a day.
  StartRun(24);
  EXPECT_EQ(RemindersOnTwoOpenings(), 0);

  // The gap counts from the second run, although that one gave no reminder: 24.5 hours are 1 day
  // and 30 minutes. The fr_FR locale writes the decimal comma.
  StartRun(24.5);
  EXPECT_THAT(stage->device.log,
              ElementsAre("difference:1.00:30:00   in totalHrs24,5",
                          "Login Time :13:30 09 mars, 2024 09/03/2024 13:30:00"));
  EXPECT_EQ(RemindersOnTwoOpenings(), 1);
}

TEST_F(PlayerDataTest, StoresTheTimeInUtcAtPauseAndResume) {
  StartRun();
  stage->App().Handle(platform::PauseEvent{true});
  EXPECT_EQ(Outside::Stored().GetText("LastLoginTime"), "-8584917940854775808");
  // The stored number is negative, so eight ticks more take its ending from 808 to 800.
  stage->device.utcNow = stage->device.utcNow + platform::TimeSpan{8};
  stage->App().Handle(platform::PauseEvent{false});
  EXPECT_EQ(Outside::Stored().GetText("LastLoginTime"), "-8584917940854775800");
}

TEST_F(PlayerDataTest, AnInvalidLastLoginTimeCountsAsAFirstRun) {
  StartRun();
  const std::string firstRun = stage->device.log.at(0);
  // Covers no text, no number, a number that is no valid time and one too large for 64 bits.
  for (const char* text : {"", "yesterday", "-1", "99999999999999999999"}) {
    Outside::Stored().SetText("LastLoginTime", text);
    stage->device.log.clear();
    Reload();
    EXPECT_EQ(stage->device.log.at(0), firstRun) << text;
  }
}

TEST_F(PlayerDataTest, TheGreetingGrowsRarerAndEndsAfterThree) {
  StartRun();
  int saves = 0;
  const platform::SaveHook countSaves([&](platform::SaveStep, const auto&) { return !++saves; });
  constexpr int kTries = 500;
  for (const auto& [count, chance] : {std::pair{0, 1.0}, {1, 0.3}, {2, 0.1}, {3, 0.0}}) {
    int played = saves = 0;
    for (int i = 0; i < kTries; ++i) {
      Outside::Stored().SetInt("TyvraCounts", count);
      Reload();
      const bool greeted = PlayerData::sPlayMeetTyvra();
      played += greeted;
      ASSERT_EQ(Outside::Stored().GetInt("TyvraCounts"), count + greeted);
    }
    // Counts 0 and 3 are certain and allow no deviation. The others may miss by 0.06 * 500 = 30
    // plays, so a chance of 0.3 passes from 120 to 180.
    EXPECT_NEAR(played, chance * kTries, count % 3 == 0 ? 0 : 0.06 * kTries) << count;
    EXPECT_EQ(saves, played);
  }
  stage->Frame();
  EXPECT_THAT(test::PlayingClips(), ElementsAre("MeetTyvra.ogg"));
}

TEST_F(PlayerDataTest, TheOnceInARunLinePlaysAgainAfterAReload) {
  StartRun();
  EXPECT_TRUE(PlayerData::PlayReDuzIvevu());
  EXPECT_FALSE(PlayerData::PlayReDuzIvevu());
  stage->Frame();
  EXPECT_THAT(test::PlayingClips(), ElementsAre("ReDUZIVEVUCLIP.ogg"));
  // The mark that the line was played goes with the object, so no new run is needed.
  Reload();
  EXPECT_TRUE(PlayerData::PlayReDuzIvevu());
}

TEST_F(PlayerDataTest, ASubmissionCallsBackOnceAndCountsFromTheNextRun) {
  StartRun();
  int calls = 0;
  PlayerData::AddSubmittedCallback(Bind(PlayerData::Instance(), [&] { ++calls; }));
  PlayerData::SetSubmittedInfo(1);
  PlayerData::SetSubmittedInfo(1);
  EXPECT_EQ(calls, 1);
  // The running session still reads false after submitting; the stored value shows from the next
  // start.
  EXPECT_FALSE(PlayerData::_submittedInfo);

  StartRun();
  EXPECT_TRUE(PlayerData::_submittedInfo);
}

}  // namespace
}  // namespace aurelith
