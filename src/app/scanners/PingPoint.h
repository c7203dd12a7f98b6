#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace aurelith {

/// The sampled path of one ping. A step that is not above 0 counts as `kDefaultStep`, and one so
/// small that the path would have more than `kMaxSamples` is widened.
struct PingPoint {
  static constexpr float kDefaultStep = 0.1f;
  static constexpr int kMaxSamples = 10'000;

  /// Straight, from `start` up to but excluding `end`.
  PingPoint(engine::Vec3 start, engine::Vec3 end, float spacing);

  /// An arc turned about the world's origin and then shifted by `centre`. It includes its end.
  PingPoint(engine::Vec3 start, engine::Vec3 end, engine::Vec3 centre, float radians);

  std::vector<engine::Vec3> points;
};

}  // namespace aurelith
