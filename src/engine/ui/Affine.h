#pragma once

#include "engine/ui/Box.h"

namespace engine {

/// Moves, turns and scales the plane.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{};

  Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }

  /// The upright box around the image of `box`.
  Box operator()(const Box& box) const {
    const Vec2 half = box.Size() / 2.0f;
    const Vec2 reach = glm::abs(x) * half.x + glm::abs(y) * half.y;
    const Vec2 centre = (*this)(box.Centre());
    return {centre - reach, centre + reach};
  }

  /// `inner` first, then this.
  Affine operator*(const Affine& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
  }

  /// What an area is multiplied by; negative when it is mirrored.
  float Determinant() const { return x.x * y.y - x.y * y.x; }
  /// What a length is multiplied by, on average.
  float Scale() const { return glm::sqrt(glm::abs(Determinant())); }
  /// Neither turned nor mirrored.
  bool IsUpright() const { return x.y == 0 && y.x == 0 && x.x > 0 && y.y > 0; }

  /// The determinant must not be 0.
  Affine Inverse() const {
    const float determinant = Determinant();
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
    inverse.origin = -inverse(origin);
    return inverse;
  }
};

}  // namespace engine
