#pragma once

#include <limits>

#include "engine/core/Math.h"

namespace engine {

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

/// Also the index of that axis in a `Vec2`.
enum Axis { kHorizontal, kVertical };

/// Distances from the four edges of a box.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  static constexpr Insets Symmetric(float sides, float ends) { return {sides, ends, sides, ends}; }

  constexpr Vec2 Total() const { return {left + right, top + bottom}; }
};

/// An upright rectangle, with y up.
struct Box {
  Vec2 min{};
  Vec2 max{};

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.0f; }
  bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }

  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
  }
  bool Overlaps(const Box& other) const { return !Within(other).IsEmpty(); }

  /// The part that lies in `other` too.
  Box Within(const Box& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  /// The smallest box around both.
  Box Joined(const Box& other) const {
    return {glm::min(min, other.min), glm::max(max, other.max)};
  }
  Box Grown(float by) const { return {min - by, max + by}; }
  Box Grown(const Insets& by) const {
    return {min - Vec2{by.left, by.bottom}, max + Vec2{by.right, by.top}};
  }
  Box Shrunk(const Insets& by) const { return Grown({-by.left, -by.top, -by.right, -by.bottom}); }
};

/// Points of a box as fractions of its size: for anchors, pivots and alignment.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
}  // namespace Anchor

}  // namespace engine
