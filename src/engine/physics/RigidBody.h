#pragma once

#include "engine/core/Field.h"
#include "engine/core/Object.h"
#include "engine/core/Roster.h"

namespace engine {

/// Moves its object through the world under forces. Whoever else moves the object sets the body
/// down there, with the velocity it had.
class RigidBody final : public Component {
 public:
  /// Forces have no hold on a body whose mass is not above 0.
  float mass = 1;
  /// The rate, per second, at which the velocity dies away.
  float drag = 0;
  bool useGravity = true;
  /// World units per second.
  Vec3 velocity;

  static constexpr auto Fields() {
    return std::tuple{Field{"mass", &RigidBody::mass}, Field{"drag", &RigidBody::drag},
                      Field{"useGravity", &RigidBody::useGravity},
                      Field{"velocity", &RigidBody::velocity}};
  }

  /// Pushes throughout the next physics step.
  void AddForce(const Vec3& force) { _force += force; }

 private:
  friend class Physics;

  void OnEnable() override;
  void OnDisable() override { _seat.Leave(); }

  void Step();
  /// Puts the object where the body was at `share` of its last step.
  void Place(float share);
  void FollowObject();

  Vec3 _force;
  Vec3 _stepStart;
  Vec3 _stepEnd;
  Vec3 _placedAt;  ///< The local position that this last gave the object.
  Roster<RigidBody>::Seat _seat;
};

}  // namespace engine
