#pragma once

#include "engine/core/Field.h"
#include "engine/physics/Collider.h"

namespace engine {

/// Stays round on a stretched object, where it grows with the longest axis.
class SphereCollider final : public Collider {
 public:
  float radius = 0.5f;

  static constexpr auto Fields() {
    return std::tuple{Field{"center", &Collider::center}, Field{"radius", &SphereCollider::radius}};
  }

  Bounds WorldBounds() const override;
  std::optional<float> Intersect(const Ray& ray) const override;
};

}  // namespace engine
