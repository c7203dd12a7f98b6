#pragma once

#include <memory>

#include "app/Engine.h"
#include "engine/tween/Curve.h"

namespace engine {
class Camera;
class MobileBloom;
class PostProcessing;
struct PostProfile;
struct Touch;
}  // namespace engine

namespace aurelith {

class RotateAroundY;

/// Holds the camera on a sphere around the globe by three nested objects: yaw, pitch and distance.
/// One finger turns it, two move it in and out. Velocities are degrees per frame.
class CameraControl : public Single<CameraControl> {
 public:
  enum class CameraMode { RotateWithSin, Locked, ZoomAndRotate, LookAtTransform };
  enum class PostProcessingQuality { High, Med, Low, None };

  Ref<Camera> _mainCamera;
  Ref<PostProcessing> _postProcessing;
  Ref<MobileBloom> _mobileBloom;
  Ref<RotateAroundY> _rotateAroundY;  ///< The slow spin that the first touch ends.
  Ref<Object> _cameraRotator_Y;
  Ref<Object> _cameraRotator_XZ;
  Ref<Object> _cameraDistancer;

  float _rotY_maxVel = 0;
  float _rotY_frictionCoefficient = 0;  ///< What a velocity is multiplied by in each frame.
  float _rotY_dragCoefficient = 0;      ///< Velocity gained per pixel of a drag.
  float _rotXZ_maxVel = 0;
  float _rotXZ_frictionCoefficient = 0;
  float _rotXZ_dragCoefficient = 0;

  Ref<Object> _flipTest;  ///< Its roll tells whether the rig is upside down.
  Curve _zoomRamp;
  float _minCameraDistance = 30;  ///< The pinch range; scripted zooms ignore it.
  float _maxCameraDistance = 120;
  float _minRotationSpeed = 0;            ///< A fling never slows below this.
  float _minRotationActivationSpeed = 0;  ///< A release faster than this is a fling.

  // ---- Moving by script. Times are seconds, angles degrees.

  /// From where the camera is at the call. Replaces a running zoom.
  static void ZoomIn(float target, float totalTime, float delay);
  static void ZoomIn(float start, float target, float totalTime, float delay);
  static void StopZoom() { Instance().cZoom.Stop(); }

  /// At once. Stops a running turn, but not a zoom.
  static void LookAt(float yaw, float pitch, float distance);
  static void LookAtLatLong(float latitude, float longitude);
  static void sMoveToRotation(const Quat& rotation) { Instance().MoveToRotation(rotation); }
  /// At once. A running turn goes on.
  static void sSetRotation(const Quat& rotation);
  /// Only ends the slow spin.
  static void LookAtTransform(Object& target);
  /// Ends the automatic spin, and lets friction end that of a fast release.
  static void ComeToRest();
  /// Turns the rig there in a second. Replaces a running turn.
  void MoveToRotation(const Quat& rotation);

  static void Invert();
  static void Normal();

  // ---- Switches and limits

  static void SetZoomEnabled(bool enabled) { Instance()._zoomEnabled = enabled; }
  /// For a screen in front of the whole view: no pinch zooms, whatever the panels allow meanwhile.
  static void SetCovered(bool covered) { Instance()._covered = covered; }
  static void SetRotationEnabled(bool enabled) { Instance()._rotationEnabled = enabled; }
  static void SetCameraLocked(bool locked) { Instance()._cameraLocked = locked; }
  /// Whether the camera is kept upright.
  static void FlipCamera(bool flip) { Instance()._flipCamera = flip; }
  static void SetMaxZoom(float distance) { Instance()._maxCameraDistance = distance; }
  static void SetMinZoom(float distance) { Instance()._minCameraDistance = distance; }
  static void ResetZoomLevels();

  /// As of the last touch or zoom step: `LookAt` does not change it.
  static float GetDistance() { return Instance().cameraDistance; }
  static bool IsCamFlipped() { return Instance()._viewFlipped; }

  // ---- Picture quality

  PostProcessingQuality PictureQuality() const { return _postProcessingQuality; }
  void TogglePostProcessing();
  void UpdatePostEffects();
  void ChangeQualityLevel();

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override { CorrectRoll(); }

  void SetMode(CameraMode mode);
  void CorrectRoll();
  void NoteNewTouch();
  void FollowFinger(const Touch& touch);
  void FollowPinch(const Touch& first, const Touch& second);
  void UpdateRotateVel(Vec2 last, Vec2 now);
  void UpdateZoom(float delta);
  void UpdateRotate();
  void PlaceAtDistance(float distance);

  Routine cZoomTo(float start, float target, float totalTime, float delay);
  Routine cTurnTo(Quat rotation);

  std::shared_ptr<PostProfile> _profile;
  float _rotY_vel = 0;
  float _rotXZ_vel = 0;
  float _minCameraDistanceBase = 30;
  float _maxCameraDistanceBase = 120;
  int _numQualityLevels = 1;
  int _currentQualityLevel = 0;
  bool _zoomEnabled = false;
  bool _covered = false;
  bool _rotationEnabled = true;
  bool _cameraLocked = false;
  Vec2 lastTouchPos_0;
  float lastPinchDistance = 0;
  float cameraDistance = 0;
  bool _uiBeingUsed = false;  ///< The latest touch began on the interface.
  bool _viewFlipped = false;
  bool _willRotate = false;  ///< The last release was a fling.
  PostProcessingQuality _postProcessingQuality = PostProcessingQuality::High;
  RoutineHandle cZoom;
  RoutineHandle cRotate;
  bool _flipCamera = true;
};

}  // namespace aurelith
