/*
 * Checks how components placed in a scene restrict or move the orbiting camera, and that their
 * effect ends when the scene is destroyed. The fixture builds a bare camera rig on a stage, and
 * the tests add scenes from JSON, then drag, turn the wheel or let time pass and read the camera's
 * pose. The camera control is a shared instance, so a test that changes scenes has to destroy the
 * earlier one to see the restriction lifted.
 */
#include "app/globe/CameraControl.h"
#include "app/globe/RotateAroundY.h"
#include "app/visuals/MainCamera.h"
#include "engine/render/LensFlare.h"
#include "scenes/space/Space.h"
#include "support/Near.h"
#include "support/SceneText.h"
#include "support/Stage.h"

namespace aurelith {
namespace {

using test::MakeScene;
using test::Near;

class CameraConstraints : public testing::Test {
 protected:
  // The automatic spin is switched off because DragTurnsTheCamera judges by movement alone and
  // would take the spin for a drag.
  CameraConstraints() {
    Build(BuildCameraRig);
    CameraControl::Instance()._rotateAroundY->SetEnabled(false);
    CameraControl::SetZoomEnabled(true);
  }

  bool DragTurnsTheCamera() {
    const Vec3 before = MainCameraObject().Position();
    stage.Drag({200, 400}, {300, 400});
    return glm::distance(before, MainCameraObject().Position()) > 1;
  }

  // Positive notches move the camera closer. The two seconds let the zoom reach its end before the
  // distance is read.
  float DistanceAfterPinch(float notches) {
    stage.Wheel(notches, {270, 480});
    stage.Run(2);
    return CameraControl::GetDistance();
  }

  test::Stage stage;
};

TEST_F(CameraConstraints, ALockOrALimiterHoldsTheCameraForAsLongAsItsScene) {
  for (const char* json :
       {R"({"SetCameraLock": {"CameraLocked": true}})", R"({"RotationLimiter": {}})"}) {
    CameraControl::Instance()._minRotationActivationSpeed = 99;
    stage.Run(2);
    Object& scene = MakeScene(json);
    EXPECT_FALSE(DragTurnsTheCamera()) << json;
    scene.Destroy();
    EXPECT_TRUE(DragTurnsTheCamera()) << json;
  }
  // Only the first of the two scenes sets the lock, so the message appears once.
  EXPECT_EQ(stage.Logged("Camera Lock True"), 1);
}

TEST_F(CameraConstraints, AZoomLimiterNarrowsThePinchRangeForAsLongAsItsScene) {
  Object& scene = MakeScene(R"({"ZoomLimiter": {"_minZoomAllowed": 180, "_maxZoomAllowed": 200}})");
  EXPECT_EQ(DistanceAfterPinch(10), 180);
  EXPECT_EQ(DistanceAfterPinch(-10), 200);
  scene.Destroy();
  EXPECT_GT(DistanceAfterPinch(-10), 200);
}

TEST_F(CameraConstraints, ATransitionZoomsAndTurnsAndAFollowerKeepsUp) {
  Object& scene = MakeScene(R"({"FollowCamera": {}, "TransitionCamera": {
      "zoom": true, "zoomFrom": true, "zoomPositionFrom": 300, "zoomPosition": 100, "zoomTime": 2,
      "rotate": true, "instantRotate": true, "rotationTo": [0, 90, 0]}})");
  EXPECT_THAT(MainCameraObject().Position(), Near(Vec3{300, 0, 0}));
  // Halfway through the two-second zoom from 300 to 100 the distance is 200. The turn was instant,
  // so the camera is already on the right-hand axis, and the follower looks back at the centre.
  stage.Run(1, 0.125f);
  EXPECT_THAT(scene.Position(), Near(Vec3{200, 0, 0}));
  EXPECT_THAT(scene.Forward(), Near(-kRight));

  // Without zoomFrom the new transition starts from the current 200, although the first had a
  // second left to run. With no rotationTo it turns back to zero rotation, which is on the +Z
  // axis.
  MakeScene(
      R"({"TransitionCamera": {"zoom": true, "zoomPosition": 80, "zoomTime": 1, "rotate": true}})");
  EXPECT_THAT(MainCameraObject().Position(), Near(Vec3{200, 0, 0}));
  stage.Run(1.1f);
  EXPECT_THAT(MainCameraObject().Position(), Near(Vec3{0, 0, 80}));
}

TEST_F(CameraConstraints, TheRollIsOnlyLeftAloneWhileASceneAsksForThat) {
  Object& scene = MakeScene(R"({"DontFlipCamera": {}})");
  CameraControl::sSetRotation(Euler(0, 0, 180));
  stage.Frame();
  EXPECT_THAT(MainCameraObject().Rotation() * kUp, Near(-kUp));
  scene.Destroy();
  stage.Frame();
  EXPECT_THAT(MainCameraObject().Rotation() * kUp, Near(kUp));
}

TEST_F(CameraConstraints, AFlareFollowsTheDistanceBeyondItsRangeAndSurvivesAnEmptyOne) {
  // The camera sits 30 beyond the near end of the range, so the fraction is 30 / farEnd. For 60
  // that is 0.5 and gives 1.5; for 10 it is 3 and gives 4, as the result is not clamped. An empty
  // range would divide by zero and has to give the minimum.
  const auto brightness = [&](float farEnd) {
    Object& sun = MakeScene(
        fmt::format(R"({{"LensFlare": {{}}, "LensFlareBrightnessByCameraDistance": {{
        "_lensFlare": "", "_minCameraDistance": {}, "_maxCameraDistance": {},
        "_minBrightness": 1, "_maxBrightness": 2}}}})",
                    CameraControl::GetDistance() - 30, CameraControl::GetDistance() - 30 + farEnd));
    stage.Frame();
    return sun.Need<LensFlare>().brightness;
  };
  EXPECT_FLOAT_EQ(brightness(60), 1.5f);
  EXPECT_FLOAT_EQ(brightness(10), 4);
  EXPECT_FLOAT_EQ(brightness(0), 1);
}

TEST_F(CameraConstraints, APinchStartsFromTheScenesPoseAlsoWhereNoDragIsAllowed) {
  MakeScene(R"({"RotationLimiter": {}})");
  CameraControl::LookAt(90, 0, 128);
  // One notch takes about 16 off the scene's 128. A zoom that began from an older distance would
  // end elsewhere.
  EXPECT_NEAR(DistanceAfterPinch(1), 112, 1);
}

}  // namespace
}  // namespace aurelith
