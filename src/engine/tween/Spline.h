#pragma once

#include <span>
#include <vector>

#include "engine/core/Field.h"
#include "engine/core/Object.h"

namespace engine {

/// A place on the smooth path through one point or more; `along` counts segments from the first.
Vec3 SmoothPoint(std::span<const Vec3> points, bool loop, float along);

/// A smooth path through points, sampled by fraction of its length.
class Spline final : public Component {
 public:
  /// In the object's own space.
  std::vector<Vec3> points;
  /// Whether the path runs on from the last point to the first.
  bool loop = false;

  static constexpr auto Fields() {
    return std::tuple{Field{"points", &Spline::points}, Field{"loop", &Spline::loop}};
  }

  /// Measures the path anew. Needed after `points` or `loop` change, but not before first use.
  void RefreshLength();

  /// The place in the world at `fraction` of the length. A fraction outside 0 to 1 wraps around.
  /// Without points it is the object's own position.
  Vec3 PositionAt(float fraction);

 private:
  /// The length up to each of the evenly numbered samples.
  std::vector<float> _lengths;
};

}  // namespace engine
