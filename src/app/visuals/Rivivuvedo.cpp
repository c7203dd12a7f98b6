#include "app/visuals/Rivivuvedo.h"

#include <cmath>

#include "app/globe/CameraControl.h"
#include "app/shell/MainLogic.h"

namespace aurelith {

namespace {

/// From this distance on, the figure enters behind the camera and circles just outside it.
constexpr float kFarDistance = 250;
constexpr float kNearRadius = 164;
constexpr float kFarMargin = 22;

constexpr float kShortestFlight = 13;  // Seconds.
constexpr float kExitAngle = 0.1f;     // Radians short of the point behind the globe.

bool IsCameraNear() { return CameraControl::GetDistance() < kFarDistance; }

}  // namespace

float Rivivuvedo::CameraAngle() const {
  const float heading = EulerAngles(_cameraYRot->LocalRotation()).y;
  return glm::radians(360 - heading) + 1.5f * kPi;
}

void Rivivuvedo::ShowKiha() {
  _timeIn = 0;
  _radius = IsCameraNear() ? kNearRadius : CameraControl::GetDistance() + kFarMargin;
  _rads = IsCameraNear() ? CameraAngle() : CameraAngle() - kPi;
  // The first step only finds the entry point; the second puts the figure there.
  UpdatePosition();
  UpdatePosition();
  _hideKihaWhenSheHides = false;
  Owner().Show();
}

void Rivivuvedo::UpdatePosition() {
  Owner().SetPosition(_nextPosV3);
  if (const float divisor = _speedMod * _radius; divisor != 0) {
    _rads += _speed / divisor * Time::Delta();
  }
  _nextPosV3 = Vec3{std::cos(_rads), 0, std::sin(_rads)} * _radius;
  Owner().LookAt(_nextPosV3);
}

void Rivivuvedo::OnUpdate() {
  UpdatePosition();
  _timeIn += Time::Delta();
  if (_timeIn <= kShortestFlight) return;

  // Negative, and so small enough, from the moment that the figure has passed that point.
  const float stillToGo = std::fmod(CameraAngle() - _rads, kTau);
  if (stillToGo >= kExitAngle) return;
  _hideKihaWhenSheHides = true;
  if (IsCameraNear() && MainLogic::IsEarthActive()) TestToFadeOut();
}

void Rivivuvedo::TestToFadeOut() {
  if (_hideKihaWhenSheHides) Owner().Hide();
}

}  // namespace aurelith
