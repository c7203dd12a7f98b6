#pragma once

#include "engine/core/Field.h"
#include "engine/physics/Collider.h"

namespace engine {

/// A box that turns and stretches with its object.
class BoxCollider final : public Collider {
 public:
  Vec3 size{1};

  static constexpr auto Fields() {
    return std::tuple{Field{"center", &Collider::center}, Field{"size", &BoxCollider::size}};
  }

  Bounds WorldBounds() const override;
  std::optional<float> Intersect(const Ray& ray) const override;
};

}  // namespace engine
