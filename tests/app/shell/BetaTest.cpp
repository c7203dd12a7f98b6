/*
 * Checks when the beta thank-you popup appears: after a long wait, in the first three runs only,
 * and not over the intro or another popup. Control with E brings it up early. The number of runs
 * lives in stored data, so a run here is a new rig on the same folder.
 */
#include "app/shell/MainLogic.h"
#include "app/shell/PopupManager.h"
#include "engine/core/Input.h"
#include "engine/core/Outside.h"
#include "support/Rig.h"

namespace aurelith {
namespace {

constexpr const char* kThanks = "Please send e-mails to feedback@aurelith.example";

void WaitPastTheTimer(test::Rig& rig) {
  // One huge frame replaces the long wait; the 20 s after it give the popup time to appear.
  Time::Current().BeginFrame(1000);
  rig.Run(20, 0.25f);
}

TEST(BetaThanks, ComeInThreeRunsAndNeverAgain) {
  // Declared outside the loop so that the stored count outlives each rig.
  const test::TempFolder folder;
  for (int run = 1; run <= 4; ++run) {
    test::Rig rig(
        {.stage = {.dataFolder = folder.Path()}, .start = test::RigOptions::Start::SkipIntro});
    WaitPastTheTimer(rig);
    ASSERT_EQ(rig.Sees(kThanks), run <= 3) << run;
    if (run <= 3) rig.Tap("Popup/OK");
    WaitPastTheTimer(rig);
    EXPECT_FALSE(rig.Sees(kThanks));
    // The fourth run shows nothing and leaves the count at 3.
    EXPECT_EQ(Outside::Stored().GetInt("BetaCount"), std::min(run, 3));
  }
}

TEST(BetaThanks, WaitForTheIntroAndForAnotherPopup) {
  test::Rig rig({.start = test::RigOptions::Start::AtIntro});
  WaitPastTheTimer(rig);
  EXPECT_FALSE(rig.Sees(kThanks));

  rig.Tap("Intro Screen");
  PopupManager::ShowPopup("", "Something else", true);
  rig.AwaitEarthScene();
  WaitPastTheTimer(rig);
  ASSERT_TRUE(MainLogic::AtEarth());
  EXPECT_FALSE(rig.Sees(kThanks));

  // The thanks were held back, not dropped: they follow within a second of the other popup
  // closing.
  rig.Tap("Popup/OK");
  rig.Run(1);
  EXPECT_TRUE(rig.Sees(kThanks));
}

TEST(BetaThanks, ComeAtOnceWithControlAndE) {
  test::Rig rig({.start = test::RigOptions::Start::SkipIntro});
  rig.PressKey(Key::LeftControl);
  rig.PressKey(Key::E);
  rig.Settle();
  EXPECT_FALSE(rig.Sees(kThanks));

  // Sends only the press, so Control is still held when E arrives. Two PressKey calls do not make
  // the combination.
  rig.App().Handle(platform::KeyEvent{Key::LeftControl, true});
  rig.PressKey(Key::E);
  rig.Settle();
  EXPECT_TRUE(rig.Sees(kThanks));
  EXPECT_EQ(rig.Voice(), "Beta_thankYou.ogg");
}

TEST(BetaThanks, AreNoWayPastANoticeThatCannotBeClosed) {
  test::Rig rig({.start = test::RigOptions::Start::SkipIntro});
  PopupManager::ShowPopupNoClose("Update", "now");
  rig.App().Handle(platform::KeyEvent{Key::LeftControl, true});
  rig.PressKey(Key::E);
  WaitPastTheTimer(rig);
  EXPECT_TRUE(rig.Sees("UPDATE"));
}

}  // namespace
}  // namespace aurelith
