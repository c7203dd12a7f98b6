/*
 * Follows the start of the app from the title through the tap and the flight to the hand-over,
 * where the menus and the camera become usable. Rigs start either at the intro or past it. The
 * checks between the stages make sure that nothing of a later stage answers early.
 */
#include "app/globe/CameraControl.h"
#include "app/shell/MainLogic.h"
#include "engine/core/Input.h"
#include "platform/Files.h"
#include "support/Rig.h"

namespace aurelith {
namespace {

using test::Rig;
using Start = test::RigOptions::Start;

constexpr Vec2 kMiddle{270, 480};

TEST(Intro, ATapCountsOnlyOnceThePromptIsShownAndLeadsToTheEarth) {
  Rig rig({.start = Start::AtIntro});
  rig.Run(2);
  EXPECT_TRUE(rig.Sees("AURELITH"));
  EXPECT_FALSE(rig.Sees("TAP TO ACTIVATE"));
  // Comes before the prompt and must be lost: the title is still there 1.5 s later.
  rig.TapAt(kMiddle);
  rig.Run(1.5f);
  EXPECT_TRUE(rig.Sees("AURELITH"));
  EXPECT_TRUE(rig.Sees("TAP TO ACTIVATE"));

  // On this clock the tap comes long before the maps have been decoded, and has to wait for them.
  rig.TapAt(kMiddle);
  // The second tap must not start the departure again, which the clip count below would reveal.
  rig.TapAt(kMiddle);
  while (!Object::Find(MainLogic::kEarthName)) rig.Frame();
  ASSERT_TRUE(rig.RunUntil([&] { return rig.Voice() == "Tevix.ogg"; }));
  EXPECT_FALSE(MainLogic::IsEarthActive());
  ASSERT_TRUE(rig.RunUntil(MainLogic::IsEarthActive));
  // The Earth is already active here, but the menu has to wait until AtEarth() holds.
  EXPECT_FALSE(rig.CanTap("Menu Tab"));

  ASSERT_TRUE(rig.RunUntil(MainLogic::AtEarth));
  rig.Run(1);
  EXPECT_EQ(rig.Voice(), "Tutorial_firstStartUp.ogg");
  EXPECT_TRUE(rig.CanTap("Menu Tab"));
  rig.Run(6);
  EXPECT_NEAR(CameraControl::GetDistance(), 333, 0.1f);
  // Just the two clips heard above, the departure and the tutorial.
  EXPECT_EQ(rig.Logged("Playing Clip - jar:file://"), 2);
  EXPECT_TRUE(rig.device.keptAwake);
  EXPECT_THAT(*platform::ReadFile(rig.DataFolder() / "MyLogs.txt"), testing::HasSubstr("Pro :0\n"));
}

TEST(Intro, TheWheelDoesNothingBeforeTheHandOver) {
  Rig rig({.start = Start::AtIntro});
  const float before = CameraControl::GetDistance();
  rig.Wheel(3, kMiddle);
  rig.Run(1);
  EXPECT_EQ(CameraControl::GetDistance(), before);
}

TEST(Intro, SkippingItShowsTheEarthAndLoadsNoFeed) {
  Rig rig({.start = Start::SkipIntro});
  EXPECT_TRUE(MainLogic::IsEarthActive());
  EXPECT_EQ(rig.Voice(), "Tutorial_firstStartUp.ogg");
  EXPECT_TRUE(rig.CanTap("Menu Tab"));
  EXPECT_FALSE(platform::FileExists(rig.DataFolder() / "ActivationsNew.csv"));
}

TEST(Intro, AVisitToTheSettingsBringsNoMenuBeforeTheHandOver) {
  Rig rig({.start = Start::AtIntro});
  // The Earth scene is loaded while the intro still waits, so closing the settings could wrongly
  // bring up the menus.
  rig.AwaitEarthScene();
  rig.PressKey(Key::Back);
  rig.Tap("Settings Panel/Close");
  rig.Run(4, 0.1f);
  rig.Tap("Intro Screen");
  // At 0.1 s a frame this allows 30 s, and each frame before the hand-over is checked.
  for (int frames = 0; frames < 300 && !MainLogic::AtEarth(); ++frames) {
    ASSERT_FALSE(rig.CanTap("Menu Tab") || rig.CanTap("Top Bar/Scanner"));
    rig.Frame(0.1f);
  }
  rig.Settle();
  EXPECT_TRUE(rig.CanTap("Menu Tab") && rig.CanTap("Top Bar/Scanner"));
}

}  // namespace
}  // namespace aurelith
