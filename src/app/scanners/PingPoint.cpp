/*
 * Samples the way between two points, either in even steps along a line or by turning an arm about
 * the origin. Both ways widen a step that is too fine.
 */
#include "app/scanners/PingPoint.h"

#include <algorithm>
#include <cmath>

namespace aurelith {

namespace {

constexpr float kArrivalDistance = 1e-5f;
// Lets the arm change its length as it turns, for ends at unequal distances from the origin.
constexpr float kLengthStep = 1;

/// A step with which `span` is covered in a bounded number of samples.
float UsableStep(float step, float span) {
  return std::max(step > 0 ? step : PingPoint::kDefaultStep, span / PingPoint::kMaxSamples);
}

}  // namespace

PingPoint::PingPoint(Vec3 start, Vec3 end, float spacing) {
  const float distance = glm::distance(start, end);
  // Infinite or NaN coordinates leave the path empty.
  if (!std::isfinite(distance)) return;
  const float step = UsableStep(spacing, distance);
  // A distance of 1 in steps of 0.3 gives 4 samples: 0, 0.3, 0.6 and 0.9.
  const int count = std::min(static_cast<int>(std::ceil(distance / step)), kMaxSamples);
  for (int i = 0; i < count; ++i) {
    points.push_back(MoveTowards(start, end, step * static_cast<float>(i)));
  }
}

PingPoint::PingPoint(Vec3 start, Vec3 end, Vec3 centre, float radians) {
  const float step = UsableStep(radians, kPi);
  for (Vec3 arm = start;
       glm::distance(arm, end) >= kArrivalDistance && std::ssize(points) + 1 < kMaxSamples;
       arm = RotateTowards(arm, end, step, kLengthStep)) {
    points.push_back(centre + arm);
  }
  points.push_back(centre + end);
}

}  // namespace aurelith
