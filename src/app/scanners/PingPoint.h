#pragma once

#include <vector>

#include "app/Engine.h"

namespace aurelith {

/// The sampled path of one ping. A step that is not above 0 counts as `kDefaultStep`, and one so
/// small that the path would have more than `kMaxSamples` is widened.
struct PingPoint {
  static constexpr float kDefaultStep = 0.1f;
  static constexpr int kMaxSamples = 10'000;

  /// Straight, from `start` up to but excluding `end`.
  PingPoint(Vec3 start, Vec3 end, float spacing);

  /// An arc turned about the world's origin and then shifted by `centre`. It includes its end.
  PingPoint(Vec3 start, Vec3 end, Vec3 centre, float radians);

  std::vector<Vec3> points;
};

}  // namespace aurelith
