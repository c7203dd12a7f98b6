#include "app/globe/CameraControl.h"
#include "app/globe/CameraPlatformSpecificOptions.h"
#include "app/globe/RotateAroundY.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MobileBloom.h"
#include "scenes/space/Space.h"

namespace aurelith {
namespace {

// The app opens on Africa and Europe.
constexpr float kStartYaw = 150;
constexpr float kStartPitch = -20;
constexpr float kStartDistance = 190;

/// The control counts a drag in pixels; this keeps its feel the same in a window of any size.
class DragInUnits : public Component {
  void OnUpdate() override {
    // With the friction below, the globe turns by about a third of a degree per interface unit.
    constexpr float kDragPerUnit = 0.06f;
    CameraControl& control = CameraControl::Instance();
    control._rotY_dragCoefficient = control._rotXZ_dragCoefficient =
        kDragPerUnit / Screen::UnitScale();
  }
};

void TuneTouch(CameraControl& control) {
  control.Owner().Add<DragInUnits>();
  control._rotY_frictionCoefficient = control._rotXZ_frictionCoefficient = 0.8f;
  control._rotY_maxVel = 8;
  control._rotXZ_maxVel = 5;
  control._minRotationActivationSpeed = 1.5f;
  control._minRotationSpeed = 0.1f;
  control._minCameraDistance = 64;
  control._maxCameraDistance = 360;
  control._zoomRamp = Ease::InOut;
}

}  // namespace

void BuildCameraRig() {
  Object& yaw = Object::Create("Camera Yaw");
  Object& pitch = yaw.AddChild("Camera Pitch");
  Object& distancer = pitch.AddChild("Camera Distance");
  Object& camera = distancer.AddChild("Main Camera");
  yaw.SetLocalRotation(Euler(0, kStartYaw, 0));
  pitch.SetLocalRotation(Euler(kStartPitch, 0, 0));
  distancer.SetLocalPosition({0, 0, kStartDistance});
  distancer.SetLocalRotation(Euler(0, 180, 0));

  // Ahead of the control, which switches the profile that it finds at its creation.
  auto& options = camera.Add<CameraPlatformSpecificOptions>();
  options._postBehaviour = camera.Add<PostProcessing>();
  options._mobileProfile = std::make_shared<PostProfile>();

  auto& control = yaw.Add<CameraControl>();
  control._mainCamera = camera.Add<Camera>();
  control._postProcessing = options._postBehaviour;
  control._mobileBloom = camera.Add<MobileBloom>();
  control._cameraRotator_Y = yaw;
  control._cameraRotator_XZ = pitch;
  control._cameraDistancer = distancer;
  control._flipTest = pitch;
  control._rotateAroundY = yaw.Add<RotateAroundY>();
  control._rotateAroundY->rotateSpeed = 1.2f;
  TuneTouch(control);
}

}  // namespace aurelith
