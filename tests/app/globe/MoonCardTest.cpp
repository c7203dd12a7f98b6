/*
 * Opens the moon card at two set moments and checks both the age it states and which half of its
 * picture is lit.
 */
#include <thread>

#include "app/Engine.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "support/Rig.h"

namespace aurelith {
namespace {

TEST(MoonCard, ShowsThePhaseOfTheMomentItIsOpened) {
  test::Rig rig({.start = test::RigOptions::Start::SkipIntro});
  EXPECT_FALSE(rig.Sees("Moon Phase"));
  const auto moon = rig.Find("Moon Card/Picture").Owner().Need<Image>().sprite.texture;
  // The picture is one pixel wide until its real content has loaded. The sleep gives that loading
  // real time between frames.
  ASSERT_TRUE(rig.RunUntil([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds{20});
    return moon->Width() > 1;
  }));

  struct Quarter {
    platform::DateTime::Parts moment;
    const char* age;
    bool litOnTheRight;
  };
  for (const auto& [moment, age, litOnTheRight] :
       {Quarter{{2024, 3, 17, 4}, "7 days", true}, Quarter{{2024, 4, 2, 3}, "22 days", false}}) {
    rig.device.utcNow = *platform::DateTime::FromParts(moment);
    rig.Tap("Moon");
    rig.Settle();
    EXPECT_TRUE(rig.Sees(age));
    // The texture fetched at the start is read again after each opening, so the card has to redraw
    // it in place. The samples lie a quarter of the width in from either edge, at mid-height.
    const float left = moon->Pixels().At(moon->Width() / 4, moon->Height() / 2).r;
    const float right = moon->Pixels().At(moon->Width() * 3 / 4, moon->Height() / 2).r;
    EXPECT_GT(litOnTheRight ? right : left, 2 * (litOnTheRight ? left : right));
    rig.Tap("Moon Card");
    rig.Settle();
    EXPECT_FALSE(rig.Sees(age));
  }
}

}  // namespace
}  // namespace aurelith
