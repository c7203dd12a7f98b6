/*
 * Steps a body through time and shows its object between the two ends of the last step. Before
 * either, `FollowObject` checks whether something else has moved the object since.
 */
#include "engine/physics/RigidBody.h"

#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

namespace engine {

void RigidBody::OnEnable() {
  _seat.Take(*this);
  _stepStart = _stepEnd = Owner().Position();
  _placedAt = Owner().LocalPosition();
}

void RigidBody::Step() {
  FollowObject();
  // Used up even when the mass gives it no hold, so that forces do not pile up.
  const Vec3 force = std::exchange(_force, {});
  if (mass > 0) velocity += force / mass * Time::kFixedStep;
  if (useGravity) velocity += Physics::kGravity * Time::kFixedStep;
  if (drag > 0) velocity *= std::exp(-drag * Time::kFixedStep);
  _stepStart = _stepEnd;
  _stepEnd += velocity * Time::kFixedStep;
}

void RigidBody::Place(float share) {
  FollowObject();
  Owner().SetPosition(Lerp(_stepStart, _stepEnd, share));
  // Read back rather than worked out, because `FollowObject` compares for exact equality.
  _placedAt = Owner().LocalPosition();
}

void RigidBody::FollowObject() {
  // A moved parent leaves the local position as it was, so the body keeps its place in the world.
  if (Owner().LocalPosition() == _placedAt) return;
  _stepStart = _stepEnd = Owner().Position();
  _placedAt = Owner().LocalPosition();
}

}  // namespace engine
