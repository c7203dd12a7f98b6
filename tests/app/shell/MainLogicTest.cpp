/*
 * Calls the Earth's entrance, its delayed scan and the nesting of the pyramids directly and checks
 * their effect on the scene.
 */
#include "app/shell/MainLogic.h"
#include "support/Near.h"
#include "support/Rig.h"

namespace aurelith {
namespace {

using test::Near;

TEST(MainLogic, OffersItsEntranceNestingAndLateScanToScenes) {
  test::Rig rig({.start = test::RigOptions::Start::SkipIntro});
  MainLogic& logic = MainLogic::Instance();
  const Object* earth = Object::Find(MainLogic::kEarthName);

  MainLogic::ScaleInEarth();
  logic.ScanEarthDelay(4);
  rig.Run(2.5f, 0.1f);
  // 0.625 is 2.5 / 4, the value of steady growth over 4 s.
  EXPECT_THAT(earth->LocalScale(), Near(Vec3{0.625f}, 0.05f));
  EXPECT_FALSE(rig.Sees("SCANNING REQUIRED"));
  rig.Run(3, 0.1f);
  EXPECT_THAT(logic._gridLines->LocalScale(), Near(Vec3{1}));
  rig.Tap("Popup/Close");

  // With this flag set, asking for a scan brings no popup.
  logic._scannedAtEarth = true;
  logic.ScanEarth();
  rig.Settle();
  EXPECT_FALSE(rig.Sees("SCANNING REQUIRED"));

  MainLogic::NestPyramidsOnEarth();
  // Once nested, the pyramids go inactive together with the Earth.
  MainLogic::DisableEarth();
  EXPECT_FALSE(logic._pyramids->IsActive());
}

}  // namespace
}  // namespace aurelith
