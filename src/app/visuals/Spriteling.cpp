/*
 * Steers a creature in two loops: a routine chooses the target point according to the state, and
 * each physics step pushes the body towards that point. Other code may change the state or the
 * zone at any time, but the routine acts on it only when its present wait ends. The circling and
 * the random aim share one angle and one radius, so each starts from what the other left.
 */
#include "app/visuals/Spriteling.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

namespace aurelith {
namespace {

constexpr float kFloorHeight = 1;
constexpr float kShortestStay = 4;
constexpr float kLongestStay = 7;
constexpr int kNearestToCamera = 3;
constexpr int kFarthestFromCamera = 6;
constexpr float kHeightAroundCamera = 3;
constexpr float kSlowestWobble = 0.5f;
constexpr float kFastestWobble = 1;

// Turns a draw of 0 into -1 and a draw of 1 into 1.
float RandomSign() { return static_cast<float>(2 * Random::Int(0, 2) - 1); }

Vec3 OnCircle(float radius, float radians, float height) {
  return {radius * std::cos(radians), height, radius * std::sin(radians)};
}

float ClipLength(const AudioPlayer& player) { return player.Clip() ? player.Clip()->Length() : 0; }

}  // namespace

void Spriteling::StartCircling(Object& target, bool bothDirections, float speedMin, float speedMax,
                               float radiusMin, float radiusMax, float yMin, float yMax) {
  _xzRadsSpeed = Random::Float(speedMin, speedMax);
  _yRadsSpeed = Random::Float(kSlowestWobble, kFastestWobble);
  if (bothDirections) {
    _xzRadsSpeed *= RandomSign();
    _yRadsSpeed *= RandomSign();
  }
  _radius = Random::Float(radiusMin, radiusMax);
  _yOffset = Random::Float(yMin, yMax);
  _amplitude = std::abs(yMax - yMin) / 2 - _yOffset;
  _pointOfInterest = target;
  // The angles carry over, so a creature that has been waiting near the camera begins its circle
  // at the angle it last drew.
  _currentState = State::Circling;
}

void Spriteling::UpdateTrail(Object& trail) {
  // Without the identity test, passing the present trail again would destroy the very object that
  // is attached below.
  if (_trail_go && _trail_go.Get() != &trail) _trail_go->Destroy();
  trail.SetParent(&Owner());
  trail.SetLocalPosition({});
  _trail_go = trail;
  trail.Show();
}

void Spriteling::UpdateParticleColors(Color color) { _particles->startColor = color; }

void Spriteling::SetClipTime(float seconds) {
  _primaryAudioSource->SetPlaybackTime(seconds);
  _secondaryAudioSource->SetPlaybackTime(seconds);
}

float Spriteling::GetClipTime() const {
  return std::max(_primaryAudioSource->PlaybackTime(), _secondaryAudioSource->PlaybackTime());
}

float Spriteling::GetClipLength() const {
  return std::max(ClipLength(*_primaryAudioSource), ClipLength(*_secondaryAudioSource));
}

void Spriteling::OnCreate() {
  _rigidbody = Owner().Need<RigidBody>();
  // Worked out once, so later changes to `_counterGravity` have no effect.
  constantUpForce = -_counterGravity * Physics::kGravity;
}

void Spriteling::OnStart() { StartRoutine(cMoveTarget()); }

void Spriteling::OnFixedUpdate() {
  // The turn has to come first, because the thrust below follows the forward axis.
  Owner().LookAt(_moveTargetV3);
  const float distance = glm::distance(Owner().Position(), _moveTargetV3);
  // With a minimum distance of 2, a creature 0.5 away gets a quarter of the thrust. At the default
  // of 0 the test never holds, so there is no division by zero.
  const float taper = distance < _minAttractDistance ? distance / _minAttractDistance : 1;
  Vec3 force = Owner().Forward() * _forwardForce * taper + constantUpForce;
  if (Owner().Position().y < kFloorHeight) force += kUp * _upForce;
  _rigidbody->AddForce(force);
}

Routine Spriteling::cMoveTarget() {
  while (true) {
    float stay = 0;
    switch (_currentState) {
      case State::RandomAroundPlayer:
        AimNearCamera();
        stay = Random::Float(kShortestStay, kLongestStay);
        break;
      case State::Circling: AimAlongCircle(); break;
      case State::RoamingBox:
        AimIntoZone();
        stay = Random::Float(kShortestStay, kLongestStay);
        break;
      // The target stays as it is, free for other code to set through `_moveTargetV3`.
      case State::Formation: break;
    }
    // Circling advances by one frame's delta per pass, so its speed relies on the zero wait
    // resuming once a frame.
    co_await Seconds{stay};
  }
}

void Spriteling::AimNearCamera() {
  _radius = static_cast<float>(Random::Int(kNearestToCamera, kFarthestFromCamera + 1));
  _xzRads = Random::Float(0, kTau);
  const float height = Random::Float(-kHeightAroundCamera, kHeightAroundCamera);
  // Without a main camera the previous target stays in force.
  if (const Camera* camera = Camera::Main()) {
    _moveTargetV3 = camera->Owner().Position() + OnCircle(_radius, _xzRads, height);
  }
}

void Spriteling::AimAlongCircle() {
  _xzRads += _xzRadsSpeed * Time::Delta();
  _yRads += _yRadsSpeed * Time::Delta();
  const float height = std::sin(_yRads) * _amplitude + _yOffset;
  _moveTargetV3 = _pointOfInterest->Position() + OnCircle(_radius, _xzRads, height);
}

void Spriteling::AimIntoZone() {
  // Extents are half sizes, hence the draw to both sides of the centre. This state needs
  // `_moveZone` to be set.
  const Vec3 reach = _moveZone->WorldBounds().extents;
  _moveTargetV3 = _moveZone->Owner().Position();
  for (int axis = 0; axis < 3; ++axis)
    _moveTargetV3[axis] += Random::Float(-reach[axis], reach[axis]);
}

}  // namespace aurelith
