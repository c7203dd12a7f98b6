/*
 * Runs a Catmull-Rom curve through the points and samples it by distance. `RefreshLength` adds up
 * straight steps between samples into a table; `PositionAt` searches that table for a length, and
 * hands the sample number it finds to `SmoothPoint`.
 */
#include "engine/tween/Spline.h"

#include <algorithm>
#include <cmath>

#include <glm/gtx/spline.hpp>

namespace engine {
namespace {

constexpr int kSamplesPerSegment = 32;

}  // namespace

Vec3 SmoothPoint(std::span<const Vec3> points, bool loop, float along) {
  const int count = static_cast<int>(points.size());
  const int segment = static_cast<int>(along);
  const auto anchor = [&](int offset) {
    const int index = segment + offset;
    // A loop wraps and an open path repeats its ends. In segment 0 of four points the anchors are
    // 3, 0, 1, 2 with a loop and 0, 0, 1, 2 without.
    return points[loop ? (index + count) % count : std::clamp(index, 0, count - 1)];
  };
  return glm::catmullRom(anchor(-1), anchor(0), anchor(1), anchor(2), glm::fract(along));
}

void Spline::RefreshLength() {
  _lengths = {0};
  if (points.empty()) return;
  const int samples = (static_cast<int>(points.size()) - (loop ? 0 : 1)) * kSamplesPerSegment;
  Vec3 previous = points.front();
  for (int sample = 1; sample <= samples; ++sample) {
    const Vec3 point = SmoothPoint(points, loop, static_cast<float>(sample) / kSamplesPerSegment);
    _lengths.push_back(_lengths.back() + glm::distance(previous, point));
    previous = point;
  }
}

Vec3 Spline::PositionAt(float fraction) {
  if (points.empty()) return Owner().Position();
  if (_lengths.size() < 2) RefreshLength();
  // Exactly 1 is kept, so an open path can reach its last point; 1.25 becomes 0.25.
  if (fraction < 0 || fraction > 1) fraction -= std::floor(fraction);

  const float length = Clamp01(fraction) * _lengths.back();
  // Leaving the last entry out of the search means `after` can always be read.
  const auto after = std::lower_bound(_lengths.begin(), _lengths.end() - 1, length);
  auto sample = static_cast<float>(after - _lengths.begin());
  // Goes back part of a step: with lengths 0, 2, 6 and a `length` of 3, sample 2 becomes 2 - 3/4 =
  // 1.25.
  if (after != _lengths.begin()) sample -= Clamp01((*after - length) / (*after - after[-1]));
  return Owner().TransformPoint(SmoothPoint(points, loop, sample / kSamplesPerSegment));
}

}  // namespace engine
