#pragma once

#include <optional>

#include "engine/core/Object.h"

namespace engine {

struct RayHit {
  Object* object = nullptr;
  Vec3 point;
  float distance = 0;
};

/// Casts rays, and runs the fixed steps that move the rigid bodies.
class Physics {
 public:
  static constexpr Vec3 kGravity{0, -9.81f, 0};

  /// The nearest live collider that the ray enters.
  static std::optional<RayHit> Raycast(const Ray& ray);

  /// The same along the main camera's ray through a pixel; nothing without a camera.
  static std::optional<RayHit> RaycastFromScreen(Vec2 pixel);

  /// Runs the steps that fall into the next `seconds`, each after the components' `OnFixedUpdate`.
  /// Bodies are then shown between their last two steps, so they glide at any frame rate.
  void Advance(float seconds);

 private:
  double _unspent = 0;
};

}  // namespace engine
