#pragma once

#include <memory>

#include "app/Engine.h"

namespace engine {
class AudioClip;
class AudioPlayer;
class BoxCollider;
class ParticleSystem;
class RigidBody;
}  // namespace engine

namespace aurelith {

/// A small glowing creature with a rigid body. It flies at a target point, which moves according to
/// its state.
class Spriteling final : public Component {
 public:
  enum class State { RandomAroundPlayer, Circling, RoamingBox, Formation };

  State _currentState = State::RandomAroundPlayer;
  Vec3 _moveTargetV3;
  /// The centre of its circle.
  Ref<Object> _pointOfInterest;
  Ref<BoxCollider> _moveZone;
  float _forwardForce = 20;
  /// An extra push while it is below height 1.
  float _upForce = 50;
  /// The share of gravity that it cancels.
  float _counterGravity = 1;
  /// Nearer to the target than this, the thrust tapers off.
  float _minAttractDistance = 0;
  Ref<ParticleSystem> _particles;
  Ref<Object> _trail_go;
  Ref<AudioPlayer> _primaryAudioSource;
  Ref<AudioPlayer> _secondaryAudioSource;

  static constexpr auto Fields() {
    using T = Spriteling;
    return std::tuple{Field{"_currentState", &T::_currentState},
                      Field{"_moveTargetV3", &T::_moveTargetV3},
                      Field{"_pointOfInterest", &T::_pointOfInterest},
                      Field{"_moveZone", &T::_moveZone},
                      Field{"_forwardForce", &T::_forwardForce},
                      Field{"_upForce", &T::_upForce},
                      Field{"_counterGravity", &T::_counterGravity},
                      Field{"_minAttractDistance", &T::_minAttractDistance},
                      Field{"_particles", &T::_particles},
                      Field{"_trail_go", &T::_trail_go},
                      Field{"_primaryAudioSource", &T::_primaryAudioSource},
                      Field{"_secondaryAudioSource", &T::_secondaryAudioSource}};
  }

  /// Draws a wobbling circle around `target`; speeds are radians per second. A creature that waits
  /// at a random point takes it up when that wait ends.
  void StartCircling(Object& target, bool bothDirections, float speedMin, float speedMax,
                     float radiusMin, float radiusMax, float yMin, float yMax);

  /// Destroys its trail and takes `trail` in its place.
  void UpdateTrail(Object& trail);
  void UpdateParticleColors(Color color);

  // Seconds, over both audio players.
  void SetClipTime(float seconds);
  float GetClipTime() const;
  float GetClipLength() const;

  /// Does nothing.
  void FadeInAudioClip(const std::shared_ptr<AudioClip>& /*clip*/) {}

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFixedUpdate() override;

  Routine cMoveTarget();
  void AimNearCamera();
  void AimAlongCircle();
  void AimIntoZone();

  Ref<RigidBody> _rigidbody;
  Vec3 constantUpForce;

  float _radius = 0;
  float _amplitude = 0;
  float _yOffset = 0;
  float _xzRads = 0;
  float _xzRadsSpeed = 0;
  float _yRads = 0;
  float _yRadsSpeed = 0;
};

}  // namespace aurelith
