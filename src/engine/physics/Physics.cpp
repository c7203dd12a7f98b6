/*
 * Finds the nearest collider along a ray by asking all that are live, and cuts the time of the
 * frames into fixed steps, carrying over what is left in `_unspent`.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"

namespace engine {

std::optional<RayHit> Physics::Raycast(const Ray& ray) {
  std::optional<RayHit> nearest;
  for (const Collider* collider : Roster<Collider>::All()) {
    const std::optional<float> distance = collider->Intersect(ray);
    // At equal distances the collider that was asked first wins.
    if (distance && (!nearest || *distance < nearest->distance)) {
      nearest = RayHit{&collider->Owner(), ray.At(*distance), *distance};
    }
  }
  return nearest;
}

std::optional<RayHit> Physics::RaycastFromScreen(Vec2 pixel) {
  const Camera* camera = Camera::Main();
  return camera ? Raycast(camera->ScreenPointToRay(pixel)) : std::nullopt;
}

void Physics::Advance(float seconds) {
  _unspent += seconds;
  while (_unspent >= Time::kFixedStep) {
    _unspent -= Time::kFixedStep;
    // Takes back the in-between position that the last frame showed, so that `OnFixedUpdate` meets
    // the bodies where their last step ended.
    for (RigidBody* body : Roster<RigidBody>::All()) body->Place(1);
    World::Current().FixedUpdate();
    for (RigidBody* body : Roster<RigidBody>::All()) body->Step();
  }
  // If a step took 0.02 s, 0.05 s would run two of them, and the 0.01 s left over would show the
  // bodies halfway.
  const auto share = static_cast<float>(_unspent / Time::kFixedStep);
  for (RigidBody* body : Roster<RigidBody>::All()) body->Place(share);
}

}  // namespace engine
