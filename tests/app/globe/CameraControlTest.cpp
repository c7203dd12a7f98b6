/*
 * Tests the orbiting camera in the running app, with touches and wheel turns as input and the
 * camera's position or a projected point as the result. The app starts with the globe spinning, so
 * tests that need a still camera first tap the middle of the screen. Screen positions are compared
 * in pixels, and distances are measured from the globe's centre at the origin.
 */
#include "app/catalogue/ActivationDataLoader.h"
#include "app/globe/CameraControl.h"
#include "app/globe/GlobeCoordinates.h"
#include "app/shell/MainLogic.h"
#include "engine/render/Camera.h"
#include "engine/ui/Rect.h"
#include "support/Near.h"
#include "support/Rig.h"
#include "support/Scanning.h"

namespace aurelith {
namespace {

using test::Near;

constexpr Vec2 kMiddle{270, 480};

class OrbitCamera : public testing::Test {
 protected:
  static Vec3 Eye() { return Camera::Main()->Owner().Position(); }
  static Vec2 OnScreen(Vec3 point) { return Camera::Main()->WorldToScreen(point); }
  // The computed coordinates need a half turn about X to match the globe as it stands in the
  // scene, whose radius is 43.
  static Vec3 Place(float latitude, float longitude) {
    return Euler(180, 0, 0) * GlobeCoordinates::PositionFromLatLong(43, latitude, longitude);
  }

  bool IsMoving() {
    const Vec3 before = Eye();
    rig.Frames(10);
    return glm::distance(before, Eye()) > 0.01f;
  }

  test::Rig rig{{.start = test::RigOptions::Start::SkipIntro}};
};

TEST_F(OrbitCamera, TheGlobeFollowsTheFingerAlsoWithTheRigUpsideDown) {
  for (const bool flipped : {false, true}) {
    // This place is reached with the rig upside down, where a drag would run backwards if its
    // direction were not adapted.
    if (flipped) CameraControl::LookAtLatLong(10, 40);
    rig.Run(1.1f);
    EXPECT_EQ(CameraControl::IsCamFlipped(), flipped);

    // The surface point straight below the camera appears in the middle of the screen, so after
    // the drag it should lie near the finger's end position.
    const Vec3 touched = Normalized(Eye()) * 43.0f;
    rig.Drag(kMiddle, kMiddle + Vec2{60, 60}, 10);
    rig.Run(1);
    EXPECT_THAT(OnScreen(touched), Near(kMiddle + Vec2{60, 60}, 25));
  }
}

TEST_F(OrbitCamera, ItSpinsUntilTheGlobeIsTouchedAndAFlingKeepsItTurning) {
  const Vec2 tab = rig.Find("Menu Tab").ScreenBounds().Centre();
  // A drag that begins on the interface must not count as touching the globe, so the spin goes on.
  rig.Drag(tab, tab + Vec2{200, 0});
  EXPECT_TRUE(IsMoving());
  rig.TapAt(kMiddle);
  EXPECT_FALSE(IsMoving());

  rig.Drag(kMiddle, kMiddle + Vec2{200, 0}, 5);
  rig.Run(10);
  EXPECT_TRUE(IsMoving());
  // The lock only suspends the fling: unlocking resumes it, and a tap on the globe ends it.
  CameraControl::SetCameraLocked(true);
  EXPECT_FALSE(IsMoving());
  CameraControl::SetCameraLocked(false);
  EXPECT_TRUE(IsMoving());
  rig.TapAt(kMiddle);
  EXPECT_FALSE(IsMoving());
}

TEST_F(OrbitCamera, PinchAndWheelZoomWithinTheRange) {
  const float start = glm::length(Eye());
  rig.Press({200, 400}, 0);
  rig.Press({300, 400}, 1);
  rig.Move({400, 400}, 1);
  // The fingers move from 100 to 200 pixels apart, which brings the camera 20 closer.
  EXPECT_NEAR(glm::length(Eye()), start - 20, 0.01f);
  // Lifting the first finger must not read as a drag to the second.
  rig.Lift({200, 400}, 0);
  EXPECT_FALSE(IsMoving());
  rig.Lift({400, 400}, 1);

  for (const auto& [notches, limit] : {std::pair{30.0f, 64.0f}, std::pair{-30.0f, 360.0f}}) {
    rig.Wheel(notches, kMiddle);
    rig.Run(1);
    EXPECT_NEAR(glm::length(Eye()), limit, 0.01f);
  }
}

TEST_F(OrbitCamera, ATurnBringsAPlaceToTheMiddleWithNorthUpAndEastRight) {
  rig.TapAt(kMiddle);
  CameraControl::LookAtLatLong(-25, 131);
  CameraControl::ZoomIn(88, 1, 0);
  rig.Run(1.1f);
  EXPECT_NEAR(glm::length(Eye()), 88, 0.01f);
  EXPECT_THAT(OnScreen(Place(-25, 131)), Near(kMiddle, 0.5f));
  // Screen y grows upwards here, so a place five degrees further north must have the larger y.
  EXPECT_GT(OnScreen(Place(-20, 131)).y, kMiddle.y + 20);
  EXPECT_GT(OnScreen(Place(-25, 136)).x, kMiddle.x + 20);
}

TEST_F(OrbitCamera, ATouchOnTheInterfaceThatEndsUnseenDoesNotSpoilTheNextDrag) {
  rig.TapAt(kMiddle);
  rig.Press(rig.Find("Menu Tab").ScreenBounds().Centre());
  // Locking while the finger is down hides its move and lift from the camera, which could leave
  // the touch marked as belonging to the interface.
  CameraControl::SetCameraLocked(true);
  rig.Move(kMiddle);
  rig.Lift(kMiddle);
  CameraControl::SetCameraLocked(false);

  const Vec3 before = Eye();
  rig.Drag(kMiddle, kMiddle + Vec2{60, 0});
  EXPECT_GT(glm::distance(before, Eye()), 10);
}

TEST(CameraControl, AnActivationTakesTheCameraFromAZoomThatIsStillRunning) {
  test::Rig rig(test::WithCandidates(1));
  CameraControl::ZoomIn(333, 6, 0);
  rig.Run(1, 0.25f);
  MainLogic::PlayActivation(ActivationDataLoader::GetActivationDataFromName("Ember"), true);
  // The old zoom towards 333 had five seconds left. Running six shows that it no longer pulls the
  // camera away from 128.
  rig.Run(6, 0.25f);
  EXPECT_NEAR(glm::length(Camera::Main()->Owner().Position()), 128, 0.01f);
}

}  // namespace
}  // namespace aurelith
