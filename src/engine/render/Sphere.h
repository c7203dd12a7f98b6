#pragma once

#include <span>

#include "engine/core/Math.h"

namespace engine {

/// The room that something takes up, roughly.
struct Sphere {
  Vec3 centre;
  float radius = 0;

  /// Around the middle of the points' box.
  static Sphere Around(std::span<const Vec3> points);

  Sphere Transformed(const Mat4& matrix) const;
};

/// The most by which the matrix stretches any of its axes.
float LargestScale(const Mat4& matrix);

}  // namespace engine
