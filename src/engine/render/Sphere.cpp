/*
 * Computes bounding spheres, either around points or by carrying one through a matrix, where the
 * largest axis scale stretches the radius.
 */
#include "engine/render/Sphere.h"

#include <algorithm>

namespace engine {

Sphere Sphere::Around(std::span<const Vec3> points) {
  if (points.empty()) return {};
  Vec3 low = points.front();
  Vec3 high = low;
  for (const Vec3& point : points) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  // The points (0, 0, 0) and (2, 0, 0) give the centre (1, 0, 0) and radius 1.
  Sphere sphere{(low + high) * 0.5f};
  for (const Vec3& point : points) {
    sphere.radius = std::max(sphere.radius, glm::distance(point, sphere.centre));
  }
  return sphere;
}

Sphere Sphere::Transformed(const Mat4& matrix) const {
  return {matrix * Vec4{centre, 1}, radius * LargestScale(matrix)};
}

float LargestScale(const Mat4& matrix) {
  // Comparing squared column lengths leaves a single root to take.
  const auto squared = [&](int axis) { return glm::dot(Vec3{matrix[axis]}, Vec3{matrix[axis]}); };
  return std::sqrt(std::max({squared(0), squared(1), squared(2)}));
}

}  // namespace engine
