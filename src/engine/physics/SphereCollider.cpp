/*
 * Tests rays against the same round shape that the bounds describe, going to the ray's closest
 * point to the centre and back from there by half a chord. The ray's direction must have length 1.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

Collider::Bounds SphereCollider::WorldBounds() const {
  const glm::mat3 axes(Owner().LocalToWorld());
  const float scale = std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
  return {Owner().TransformPoint(center), Vec3{std::abs(radius) * scale}};
}

std::optional<float> SphereCollider::Intersect(const Ray& ray) const {
  const Bounds sphere = WorldBounds();
  const float closest = glm::dot(sphere.center - ray.origin, ray.direction);
  const Vec3 gap = ray.At(closest) - sphere.center;
  const float halfChordSquared = sphere.extents.x * sphere.extents.x - glm::dot(gap, gap);
  // Grazing rays miss, and so does a NaN.
  if (!(halfChordSquared > 0)) return std::nullopt;
  // With a radius of 5 and a gap of 3, half the chord is 4, so a closest point at 10 means entry
  // at 6.
  const float entry = closest - std::sqrt(halfChordSquared);
  return entry >= 0 ? std::optional{entry} : std::nullopt;
}

}  // namespace engine
