/*
 * Places a box in the world and finds where a ray enters it. The bounds add up what each of the
 * box's turned and stretched axes contributes. The ray test carries the ray into the box's own
 * space, where each pair of faces is a slab along one axis, and keeps the stretch in which the ray
 * is inside all three.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

Collider::Bounds BoxCollider::WorldBounds() const {
  const glm::mat3 axes(Owner().LocalToWorld());
  Vec3 extents;
  for (int axis = 0; axis < 3; ++axis) extents += glm::abs(axes[axis] * size[axis] / 2.0f);
  return {Owner().TransformPoint(center), extents};
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
  const glm::mat3 axes(Owner().LocalToWorld());
  if (glm::determinant(axes) == 0) return std::nullopt;

  // The direction is left unnormalised in the box's space, so distances stay those of the world.
  const glm::mat3 toLocal = glm::inverse(axes);
  const Vec3 origin = toLocal * (ray.origin - Owner().Position()) - center;
  const Vec3 direction = toLocal * ray.direction;
  const Vec3 half = glm::abs(size) / 2.0f;

  float exit = std::numeric_limits<float>::infinity();
  float entry = -exit;
  for (int axis = 0; axis < 3; ++axis) {
    if (direction[axis] == 0) {
      // Parallel to these faces, the ray is either between them all the way or never.
      if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
      continue;
    }
    // From -3 along 1, with a half size of 1, the middle is 3 and the reach 1, so the ray is
    // between these faces from 2 to 4.
    const float middle = -origin[axis] / direction[axis];
    const float reach = half[axis] / std::abs(direction[axis]);
    entry = std::max(entry, middle - reach);
    exit = std::min(exit, middle + reach);
  }
  return entry >= 0 && entry <= exit ? std::optional{entry} : std::nullopt;
}

}  // namespace engine
