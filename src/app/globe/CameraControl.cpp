/*
 * Turns touches and scripted moves into rotations of the yaw and pitch objects and a shift of the
 * distance object. Each frame levels the camera and notes a new touch; unless locked, it then
 * reads one finger as a drag or two as a pinch, and applies the velocities with friction. Scripted
 * zooms and turns are routines that write to the same objects, each kind with its own handle.
 * Pinches work from `cameraDistance`, which is read afresh when a touch starts because `LookAt`
 * moves the camera without updating it.
 */
#include "app/globe/CameraControl.h"

#include <algorithm>
#include <cmath>

#include "app/globe/GlobeCoordinates.h"
#include "app/globe/RotateAroundY.h"
#include "app/shell/MasterUI.h"
#include "engine/core/Input.h"
#include "engine/core/Outside.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MobileBloom.h"
#include "engine/render/PostProcessing.h"
#include "platform/Culture.h"

namespace aurelith {
namespace {

constexpr float kTurnTime = 1;
// Fingers that spread by 50 pixels bring the camera 50 * 0.2 = 10 units closer, within the zoom
// range.
constexpr float kDistancePerPinchPixel = 0.2f;
/// Below this many degrees a frame, a turn comes to rest.
constexpr float kRestVelocity = 0.1f;
/// From this much roll on, the rig counts as upside down.
constexpr float kFlippedRoll = 2;

// Without the cut-off a velocity would creep towards zero for a long time and the globe would
// crawl. With a friction of 0.5, 0.3 becomes 0.15 and then 0, as 0.075 is below the limit.
float AfterFriction(float velocity, float friction) {
  velocity *= friction;
  return std::abs(velocity) < kRestVelocity ? 0 : velocity;
}

}  // namespace

void CameraControl::OnCreate() {
  _numQualityLevels = Graphics::QualityLevelCount();
  _currentQualityLevel = Graphics::QualityLevelIndex();
  // Has to come before `UpdatePostEffects`, which writes through this pointer.
  _profile = _postProcessing->profile;
  UpdatePostEffects();
  // The range as configured, for `ResetZoomLevels` to return to after `SetMinZoom` or
  // `SetMaxZoom`.
  _minCameraDistanceBase = _minCameraDistance;
  _maxCameraDistanceBase = _maxCameraDistance;
  cameraDistance = _cameraDistancer->LocalPosition().z;
  SetMode(CameraMode::RotateWithSin);
}

// The mode is not stored. `RotateWithSin` runs the slow spin, and any other mode just stops it.
void CameraControl::SetMode(CameraMode mode) {
  _rotateAroundY->SetEnabled(mode == CameraMode::RotateWithSin);
}

void CameraControl::ResetZoomLevels() {
  SetMinZoom(Instance()._minCameraDistanceBase);
  SetMaxZoom(Instance()._maxCameraDistanceBase);
}

// ---- Touch

void CameraControl::OnUpdate() {
  // Both calls precede the lock test: a locked camera is still kept level, and a touch that begins
  // under the lock still resets what an earlier one left behind.
  CorrectRoll();
  NoteNewTouch();
  // The lock also holds back `UpdateRotate`, so a spin in progress freezes and goes on with its
  // old velocity when the lock is lifted.
  if (_cameraLocked) return;
  const std::span<const Touch> touches = Input::Touches();
  if (touches.size() == 1) FollowFinger(touches[0]);
  if (touches.size() >= 2) FollowPinch(touches[0], touches[1]);
  UpdateRotate();
}

// Runs again after the routines: a turn to a place rolls the rig over, and the picture would lag
// that by a frame.
void CameraControl::CorrectRoll() {
  if (!_flipCamera) return;
  Object& camera = _mainCamera->Owner();
  // A rotation rebuilt from the view direction alone carries no roll, so the picture stays upright
  // when the pitch has taken the rig over a pole.
  camera.SetRotation(LookRotation(camera.Forward()));
  // A roll of 0 counts as upright, one of 180 as upside down; `UpdateRotateVel` relies on this for
  // the direction of vertical drags.
  _viewFlipped = !(EulerAngles(_flipTest->Rotation()).z < kFlippedRoll);
}

// Whatever became of the touch before: it may have been cancelled, have ended as part of a pinch or
// under a lock.
void CameraControl::NoteNewTouch() {
  const std::span<const Touch> touches = Input::Touches();
  // Only the first touch is looked at, so a second finger that joins a drag resets nothing.
  if (touches.empty() || touches[0].phase != TouchPhase::Began) return;
  _uiBeingUsed = false;
  // Also where it may not turn the camera, or a pinch would leap from a distance long left.
  if (touches.size() == 1) cameraDistance = _cameraDistancer->LocalPosition().z;
}

// Whether the interface is in use is settled when the touch begins and holds until the next one,
// so a drag that started on a panel does not turn the globe after sliding off it.
void CameraControl::FollowFinger(const Touch& touch) {
  if (!_uiBeingUsed && _rotationEnabled) {
    if (touch.phase == TouchPhase::Began) {
      _uiBeingUsed = MasterUI::IsUIBeingUsed();
      if (_uiBeingUsed) return;
      lastTouchPos_0 = touch.position;
      SetMode(CameraMode::ZoomAndRotate);
      // A finger put down catches a fling: from here on, ordinary friction brings the yaw to rest.
      _willRotate = false;
    } else if (touch.IsHeld()) {
      // Stores the new position while handing over the old one, so each frame adds only its own
      // movement.
      UpdateRotateVel(std::exchange(lastTouchPos_0, touch.position), touch.position);
    } else if (touch.phase == TouchPhase::Ended) {
      // Only yaw can be flung; pitch slows to a stop after any release. With a threshold of 2, a
      // release at 3 or -3 spins on, and one at 1 fades out.
      _willRotate = std::abs(_rotY_vel) > _minRotationActivationSpeed;
    }
  }
}

void CameraControl::FollowPinch(const Touch& first, const Touch& second) {
  // Kept with the finger that will be left, or the globe would leap when the other one lifts.
  lastTouchPos_0 = first.IsOver() ? second.position : first.position;

  const float distance = glm::distance(first.position, second.position);
  if (first.IsHeld() && second.IsHeld() && _zoomEnabled && !_covered) {
    UpdateZoom((distance - lastPinchDistance) * kDistancePerPinchPixel);
  }
  // Recorded even when no zoom took place, so that a change made meanwhile is not applied in one
  // leap once zooming is allowed.
  lastPinchDistance = distance;
}

// A drag adds to the velocity instead of setting it: with a coefficient of 0.1, moving 20 pixels
// to the right adds 2 degrees per frame, up to the maximum.
void CameraControl::UpdateRotateVel(Vec2 last, Vec2 now) {
  const Vec2 drag = now - last;
  _rotY_vel = std::clamp(_rotY_vel + drag.x * _rotY_dragCoefficient, -_rotY_maxVel, _rotY_maxVel);
  // With the rig upside down, the same pitch would move the picture against the finger, so the
  // sign is turned.
  const float rise = _viewFlipped ? -drag.y : drag.y;
  _rotXZ_vel =
      std::clamp(_rotXZ_vel + rise * _rotXZ_dragCoefficient, -_rotXZ_maxVel, _rotXZ_maxVel);
}

// A positive delta moves closer. In a range of 30 to 120, a distance of 35 less 10 gives 25, which
// is raised to 30. With a minimum of 50 and a maximum of 40 the result is 50.
void CameraControl::UpdateZoom(float delta) {
  // Not std::clamp: the bounds may cross, and then the minimum wins.
  cameraDistance =
      std::max(std::min(cameraDistance - delta, _maxCameraDistance), _minCameraDistance);
  PlaceAtDistance(cameraDistance);
}

void CameraControl::UpdateRotate() {
  if (_rotXZ_vel != 0) {
    _cameraRotator_XZ->Rotate(kRight, _rotXZ_vel);
    _rotXZ_vel = AfterFriction(_rotXZ_vel, _rotXZ_frictionCoefficient);
  }
  if (_rotY_vel != 0) {
    // Turns about the world's axis because `sSetRotation` can leave this object tilted, and its
    // own axis would then make the spin lean.
    _cameraRotator_Y->Rotate(kUp, _rotY_vel, Space::World);
    if (!_willRotate) {
      _rotY_vel = AfterFriction(_rotY_vel, _rotY_frictionCoefficient);
    } else if (std::abs(_rotY_vel) * _rotY_frictionCoefficient > _minRotationSpeed) {
      // Slowing ends where the next step would no longer exceed the minimum. With a friction of
      // 0.9 and a minimum of 1, 1.2 becomes 1.08 and stays there, since 0.972 is too slow.
      _rotY_vel *= _rotY_frictionCoefficient;
    }
  }
}

// ---- Moving by script

void CameraControl::PlaceAtDistance(float distance) {
  _cameraDistancer->SetLocalPosition({0, 0, distance});
}

void CameraControl::ZoomIn(float target, float totalTime, float delay) {
  ZoomIn(Instance()._cameraDistancer->LocalPosition().z, target, totalTime, delay);
}

void CameraControl::ZoomIn(float start, float target, float totalTime, float delay) {
  CameraControl& self = Instance();
  self.cZoom.Stop();
  self.cZoom = self.StartRoutine(self.cZoomTo(start, target, totalTime, delay));
}

Routine CameraControl::cZoomTo(float start, float target, float totalTime, float delay) {
  if (delay != 0) co_await Seconds{delay};
  co_await EachFrameFor(totalTime, [&](float t) {
    // `cameraDistance` is kept in step, so that `GetDistance` follows the zoom. The ramp is held
    // between 0 and 1, so the camera does not overshoot either end.
    cameraDistance = Lerp(start, target, Clamp01(_zoomRamp.Evaluate(t)));
    PlaceAtDistance(cameraDistance);
  });
  // The ramp need not end at 1, so the target is set outright.
  PlaceAtDistance(target);
  Log::Info("{}", Outside::Culture().FormatNumber(target));
  co_await NextFrame{};
}

// A running zoom would overwrite this distance in its next frame, so it has to be ended with
// `StopZoom` if the distance is to hold.
void CameraControl::LookAt(float yaw, float pitch, float distance) {
  CameraControl& self = Instance();
  self.cRotate.Stop();
  self._cameraRotator_Y->SetLocalRotation(Euler(0, yaw, 0));
  self._cameraRotator_XZ->SetLocalRotation(Euler(pitch, 0, 0));
  self.PlaceAtDistance(distance);
}

void CameraControl::LookAtLatLong(float latitude, float longitude) {
  sMoveToRotation(GlobeCoordinates::RotationFacingLatLong(latitude, longitude));
}

// The yaw object takes the whole orientation and the pitch is cleared, or the old pitch would be
// added on top of it.
void CameraControl::sSetRotation(const Quat& rotation) {
  Instance()._cameraRotator_Y->SetRotation(rotation);
  Instance()._cameraRotator_XZ->SetLocalRotation({});
}

void CameraControl::LookAtTransform(Object&) { Instance().SetMode(CameraMode::ZoomAndRotate); }

void CameraControl::ComeToRest() {
  Instance().SetMode(CameraMode::ZoomAndRotate);
  Instance()._willRotate = false;
}

void CameraControl::MoveToRotation(const Quat& rotation) {
  cRotate.Stop();
  cRotate = StartRoutine(cTurnTo(rotation));
}

// Blends from the pose at the start towards the split that `sSetRotation` makes: the yaw object
// takes on the whole target while the pitch fades to none. The final call sets the exact pose.
Routine CameraControl::cTurnTo(Quat rotation) {
  const Curve ease = Ease::InOut;
  const Quat startYaw = _cameraRotator_Y->Rotation();
  const Quat startPitch = _cameraRotator_XZ->LocalRotation();
  co_await EachFrameFor(kTurnTime, [&](float t) {
    _cameraRotator_Y->SetRotation(Nlerp(startYaw, rotation, ease.Evaluate(t)));
    _cameraRotator_XZ->SetLocalRotation(Nlerp(startPitch, {}, ease.Evaluate(t)));
  });
  sSetRotation(rotation);
}

// Lasts only while roll correction is off, since `CorrectRoll` otherwise levels the camera again
// in each frame.
void CameraControl::Invert() { Instance()._mainCamera->Owner().SetLocalRotation(Euler(0, 0, 180)); }

void CameraControl::Normal() { Instance()._mainCamera->Owner().SetLocalRotation({}); }

// ---- Picture quality

void CameraControl::TogglePostProcessing() {
  using enum PostProcessingQuality;
  // Steps through High, Med, Low and None, then back to High. None is tested first because adding
  // one to it would leave the enumeration.
  _postProcessingQuality =
      _postProcessingQuality == None
          ? High
          : static_cast<PostProcessingQuality>(static_cast<int>(_postProcessingQuality) + 1);
  UpdatePostEffects();
}

// High has the full bloom and antialiasing, Med trades that bloom for the mobile one, Low also
// drops antialiasing, and None turns all three off while the component itself stays enabled.
void CameraControl::UpdatePostEffects() {
  using enum PostProcessingQuality;
  const PostProcessingQuality level = _postProcessingQuality;
  _postProcessing->SetEnabled(true);
  _profile->bloomEnabled = level == High;
  _profile->antialiasing = level == High || level == Med;
  _mobileBloom->SetEnabled(level == Med || level == Low);
}

void CameraControl::ChangeQualityLevel() {
  // Wraps round: with 3 levels, 2 is followed by 0. The remainder needs a count of at least 1.
  _currentQualityLevel = (_currentQualityLevel + 1) % _numQualityLevels;
  Graphics::SetQualityLevel(_currentQualityLevel);
}

}  // namespace aurelith
