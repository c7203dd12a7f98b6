/*
 * Tests figures that move by themselves: one that circles the globe, an animated one that changes
 * its states, and a fairy around a target. Time is advanced in chosen steps, and the checks sit
 * just before and just after a moment at which something should change. The circling figure needs
 * the full rig with its camera and globe, the others a bare Stage.
 */
#include "app/globe/CameraControl.h"
#include "app/shell/MainLogic.h"
#include "app/visuals/FairyMovement.h"
#include "app/visuals/KihaActivation.h"
#include "app/visuals/Randomizer.h"
#include "app/visuals/Rivivuvedo.h"
#include "support/Carrying.h"
#include "support/Near.h"
#include "support/Rig.h"

namespace aurelith {
namespace {

using test::Carrying;
using test::Near;

// A quarter of a second is exact in binary, so long waits add up without rounding.
constexpr float kLongFrame = 0.25f;

// Sets up a figure that enters by a heading turned 90 degrees, with the camera at distance 200.
// The order of the members matters: the objects need the rig, and the figure's setup refers to the
// heading.
class CirclingFigure : public testing::Test {
 protected:
  CirclingFigure() {
    heading.SetLocalRotation(Euler(0, 90, 0));
    PlaceCameraAt(200);
  }

  void PlaceCameraAt(float distance) {
    // The zoom lasts a hundredth of a second, and the two frames let it finish.
    CameraControl::ZoomIn(distance, distance, 0.01f, 0);
    rig.Frames(2);
  }

  bool IsFlying() const { return figure.Owner().IsShown(); }

  test::Rig rig{{.start = test::RigOptions::Start::SkipIntro}};
  Object& heading = Object::Create("Heading");
  Rivivuvedo& figure = Carrying<Rivivuvedo>([this](auto& c) {
    c._cameraYRot = heading;
    c._speed = 20;
  });
};

TEST_F(CirclingFigure, EntersByTheHeadingLooksAheadAndStaysThirteenSeconds) {
  EXPECT_FALSE(IsFlying());
  figure.ShowKiha();
  EXPECT_THAT(figure.Owner().Position(), Near(Vec3{-164, 0, 0}, 0.5f));
  EXPECT_THAT(figure.Owner().Forward(), Near(-kForward, 0.01f));
  // At speed 20 the figure covers about 260 of the 1030 units of its circle in 13 seconds, so the
  // time ends this flight and not a full round.
  rig.Run(12.75f, kLongFrame);
  EXPECT_TRUE(IsFlying());
  rig.Run(0.5f, kLongFrame);
  EXPECT_FALSE(IsFlying());
}

TEST_F(CirclingFigure, FlyingBackwardsItLeavesWhenItHasComeRound) {
  // One round is kTau * 164 units, so this speed takes 20 seconds for it. The checks at 19.5 and
  // 20.5 seconds enclose that moment, well past the 13 seconds of a forward flight.
  figure._speed = -kTau * 164 / 20;
  figure.ShowKiha();
  rig.Run(19.5f);
  EXPECT_TRUE(IsFlying());
  rig.Run(1);
  EXPECT_FALSE(IsFlying());
}

TEST_F(CirclingFigure, StaysWhileTheCameraIsFarOrTheEarthHidden) {
  PlaceCameraAt(300);
  figure._speed = 200;
  figure.ShowKiha();
  EXPECT_THAT(figure.Owner().Position(), Near(Vec3{322, 0, 0}, 4));
  // At speed 200 this is nearly two rounds of radius 322, and still the figure may not leave.
  rig.Run(20, kLongFrame);
  MainLogic::DisableEarth();
  PlaceCameraAt(200);
  EXPECT_TRUE(IsFlying());
  MainLogic::ActivateEarth();
  rig.Frame();
  EXPECT_FALSE(IsFlying());
}

TEST_F(CirclingFigure, ComesByTheTimerOrByTheKey) {
  Carrying<Randomizer>([this](auto& c) { c._rivivuvedo = figure; });
  rig.Run(19.5f, kLongFrame);
  EXPECT_FALSE(IsFlying());
  EXPECT_TRUE(rig.RunUntil([&] { return IsFlying(); }, 61));

  rig.Run(5, kLongFrame);
  rig.PressKey(platform::Key::Z);
  // Five seconds of flight had carried it about 100 units on, so being back here means that the
  // key began a new entry.
  EXPECT_THAT(figure.Owner().Position(), Near(Vec3{-164, 0, 0}, 2));
}

TEST(KihaActivation, GoesThroughItsStatesAgainAfterTheFigureWasHidden) {
  test::Stage stage;
  auto& animator = Carrying<Animator>([](auto& c) {
    c.states = {{"FlyIdle"}, {"FlyLeft"}, {"FlyRight"}};
  });
  animator.Owner().Add<KihaActivation>().animator = animator;
  animator.Owner().Hide();
  animator.Owner().Show();

  // The samples fall at 1, 4.33, 7.66, 10.99, 14.32 and 17.65 seconds, one in each state.
  stage.Run(1);
  for (const char* state : {"FlyIdle", "FlyRight", "FlyIdle", "FlyLeft", "FlyIdle", "FlyRight"}) {
    EXPECT_EQ(animator.CurrentState(), state);
    stage.Run(3.33f);
  }
}

TEST(FairyMovement, CirclesItsTargetAndComesBackAfterSixToSevenMinutes) {
  test::Stage stage;
  auto& movement = Carrying<FairyMovement>();
  Object& fairy = movement.Owner();
  movement.target = Object::Create("Target");
  movement.target->SetPosition({0, 0, 10});
  movement.Speed = 9;
  movement.TurnOffTime = 30;

  stage.Run(10, kLongFrame);
  // Ten seconds at 9 degrees per second are a quarter circle around the target, at the starting
  // distance of 10.
  EXPECT_THAT(fairy.Position(), Near(Vec3{-10, 0, 10}));
  stage.Run(21, kLongFrame);
  EXPECT_FALSE(fairy.IsShown());
  // By now 359 seconds have passed since the start, and the wait below ends at 421, which encloses
  // the sixth to the seventh minute.
  stage.Run(328, kLongFrame);
  EXPECT_FALSE(fairy.IsShown());
  EXPECT_TRUE(stage.RunUntil([&] { return fairy.IsShown(); }, 62));
}

}  // namespace
}  // namespace aurelith
