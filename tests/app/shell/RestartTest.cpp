/*
 * Restarts the app from many situations and checks that it comes back silent, usable and without
 * growing. The first test repeats one cycle of activation, restart and intro on a single rig and
 * compares censuses of what is alive. The second interrupts a different activity in each round.
 * Both keep their rig throughout, so a round starts from whatever the previous restart left.
 */
#include "app/catalogue/ActivationDataLoader.h"
#include "app/playlists/Playlists.h"
#include "app/pyramids/Pyramid.h"
#include "app/pyramids/Pyramids.h"
#include "app/scanners/PyramidScanner.h"
#include "app/shell/MainLogic.h"
#include "app/shell/SettingsManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Input.h"
#include "support/Census.h"
#include "support/Rig.h"

namespace aurelith {
namespace {

/// Whether the mixer gives anything but silence in the next moments.
bool Sounds(test::Rig& rig) {
  // Throws away what was recorded so far, so that the second recording holds just the 0.3 seconds
  // run in between. The left channel alone decides.
  AudioSystem::Current().TakeRecording();
  rig.Run(0.3f, 0.1f);
  const auto recording = AudioSystem::Current().TakeRecording();
  return std::any_of(recording.begin(), recording.end(),
                     [](const StereoFrame& frame) { return std::abs(frame.left) > 1e-4f; });
}

TEST(Restart, TwentyTimesFromAPlayingActivationLeavesNothingBehind) {
  test::RigOptions options{.stage = {.audio = AudioMode::Loopback, .drawing = Drawing::OnRequest}};
  options.stage.device.screenSize = {135, 240};
  test::Rig rig(options);

  // Filled after the first restart rather than before it, so what is loaded once and kept does not
  // count as growth.
  test::Census afterFirst;
  for (int restart = 1; restart <= 20; ++restart) {
    SCOPED_TRACE(restart);
    MainLogic::PlayActivation(ActivationDataLoader::GetActivationDataFromName("Seven Sisters"),
                              true);
    rig.Run(2, 0.1f);
    rig.Look();
    ASSERT_TRUE(Sounds(rig));

    rig.PressKey(Key::Back);
    rig.Tap("Restart");
    rig.Frame();
    rig.AwaitEarthScene();
    rig.Run(4, 0.1f);
    rig.Look();
    ASSERT_TRUE(rig.Sees("TAP TO ACTIVATE"));
    ASSERT_FALSE(Sounds(rig));
    // The margin of 2 stays the same for all rounds: something that leaks once per restart is 3
    // above the first census at the fourth restart and fails there.
    if (restart == 1) afterFirst = test::TakeCensus();
    // Pictures load in real time, so one may still be under way. A leak would add up.
    for (const auto& [what, count] : test::TakeCensus())
      ASSERT_LE(count, afterFirst.at(what) + 2) << what;
    // Leaves the intro, so that the next round can play its activation from the globe.
    rig.PassIntro();
  }
}

TEST(Restart, InTheMiddleOfAnythingLeadsToAWorkingStart) {
  test::Rig rig;
  const auto play = [](const char* name) {
    MainLogic::PlayActivation(ActivationDataLoader::GetActivationDataFromName(name), true);
  };
  const std::pair<const char*, std::function<void()>> moments[] = {
      {"a panel", [&] { rig.OpenMenu("Dudorov Chronos"); }},
      {"a prompt", [&] { play("Star Gate"); }},
      {"a scan", [&] { play("Quiet Cocoon"); }},
      {"a playlist", [] { MainLogic::PlayPlaylist(Playlists::GetIncludedPlaylists().at(0)); }},
      {"a location scan",
       [] {
         // Looked up when the moment begins, not when the table is built, because the earlier
         // rounds have restarted the app by then.
         PyramidScanner::ActivateScannerAtLocation(Pyramids::Instance()._pyramids[0]->Owner());
       }},
      {"the intro", &SettingsManager::Restart}};

  for (const auto& [name, begin] : moments) {
    SCOPED_TRACE(name);
    begin();
    rig.Run(2, 0.1f);
    SettingsManager::Restart();
    rig.Frames(2);
    // Voice and tone are joined, so one comparison demands that both are silent two frames after
    // the restart.
    EXPECT_EQ(rig.Voice() + rig.Tone(), "");
    rig.PassIntro();
    EXPECT_TRUE(MainLogic::IsEarthActive() && rig.CanTap("Menu Tab"));
    EXPECT_TRUE(rig.TakeExceptions().empty());
  }
}

}  // namespace
}  // namespace aurelith
