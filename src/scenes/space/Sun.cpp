#include "app/globe/CameraControl.h"
#include "app/globe/RotateAroundY.h"
#include "app/visuals/AnimateFlare.h"
#include "app/visuals/CubeIntroAnimation.h"
#include "app/visuals/LensFlareBrightnessByCameraDistance.h"
#include "app/visuals/WhileEarthShows.h"
#include "engine/render/Light.h"
#include "scenes/space/Space.h"

namespace aurelith {
namespace {

/// Near enough to be in the picture while it lights the side that we see.
constexpr float kSunDistance = 145;
// Degrees per second. Westwards it nearly keeps up with the idle camera, so the day is long; its
// own turn only brings the seasons.
constexpr float kWestwardSpeed = 0.9f;
constexpr float kSeasonSpeed = -0.04f;

/// It rises out of the globe, and is the brighter the nearer the camera is.
void BuildFlare(Object& root) {
  root.SetLocalPosition(-kForward * kSunDistance);
  auto& byDistance = root.Add<LensFlareBrightnessByCameraDistance>();
  byDistance._lensFlare = root.Add<LensFlare>();
  byDistance._minCameraDistance = CameraControl::Instance()._minCameraDistance;
  byDistance._maxCameraDistance = CameraControl::Instance()._maxCameraDistance;
  byDistance._minBrightness = 1;
  byDistance._maxBrightness = 0.6f;

  auto& rise = root.Add<AnimateFlare>();
  rise.endIntensity = 0.8f;
  rise.duration = 3;
}

}  // namespace

void BuildSun(CubeIntroAnimation& cube) {
  Object& day = Object::Create("Day");
  day.SetLocalRotation(CameraControl::Instance()._cameraRotator_Y->Rotation() * Euler(0, 180, 0));
  day.Add<RotateAroundY>().rotateSpeed = kWestwardSpeed;
  // At the upper left of the opening view.
  Object& mount = day.AddChild("Sun Mount");
  mount.SetLocalRotation(Euler(50, 44, 0));

  Object& sun = mount.AddChild("Sun");
  sun.Add<Light>();
  sun.Add<RotateAroundY>().rotateSpeed = kSeasonSpeed;
  sun.Add<WhileEarthShows>().content = {"Sun Flare", BuildFlare};
  cube._light = sun;
  cube._introLightIntensityStart = 0.5f;

  cube._uiLight = Object::Create("Dawn");
  cube._uiLight->SetLocalRotation(Euler(0, 75, 0));
}

}  // namespace aurelith
