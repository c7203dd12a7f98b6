/*
 * Turns an icon's path into coverage by measuring how far each pixel's centre lies from the path's
 * lines. The flattened path is scaled to pixels with its y axis turned over and fed line by line
 * into a distance field; a filled shape also gives its edges, which settle what is inside. The
 * field is read only once all the lines are in, and one formula then yields stroke, fill and soft
 * rim alike.
 */
#include "engine/ui/paint/IconRaster.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Box.h"
#include "engine/ui/paint/Path.h"

namespace engine {
namespace {

/// For each pixel, how far its centre is from the nearest line, and whether the lines enclose it.
/// Distances are known only up to `reach`.
class DistanceField {
 public:
  DistanceField(int side, float reach)
      : _side(side), _reach(reach), _samples(static_cast<std::size_t>(side) * side) {}

  void AddLine(Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float squaredLength = glm::dot(along, along);
    // Pixels outside this box are further than `_reach` from the line, so they can be passed over.
    const glm::ivec2 low{Pixel(std::min(from.x, to.x) - _reach),
                         Pixel(std::min(from.y, to.y) - _reach)};
    const glm::ivec2 high{Pixel(std::max(from.x, to.x) + _reach),
                          Pixel(std::max(from.y, to.y) + _reach)};
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const Vec2 offset = Vec2{x, y} + 0.5f - from;
        // A line of no length, as when a closed path is closed again, counts as a point; the
        // division would give NaN.
        const float t = squaredLength > 0 ? Clamp01(glm::dot(offset, along) / squaredLength) : 0;
        At(x, y).distance = std::min(At(x, y).distance, glm::length(offset - along * t));
      }
    }
  }

  /// Turns inside and outside about for the pixels to the right of an edge.
  void AddEdge(Vec2 from, Vec2 to) {
    for (int y = Pixel(std::min(from.y, to.y)); y <= Pixel(std::max(from.y, to.y)); ++y) {
      const float height = static_cast<float>(y) + 0.5f;
      // Counting only one end as on the row makes a corner at exactly this height count once for
      // the two edges that pass through it. Level edges drop out here, before the division by
      // their height.
      if ((from.y <= height) == (to.y <= height)) continue;
      const float crossing = Lerp(from.x, to.x, (height - from.y) / (to.y - from.y));
      // The first pixel whose centre is right of the crossing: 2.3 gives pixel 2, with its centre
      // at 2.5, and 2.6 gives pixel 3.
      for (int x = Pixel(crossing + 0.5f); x < _side; ++x) At(x, y).inside ^= true;
    }
  }

  /// Negative inside.
  float SignedDistance(int x, int y) {
    return At(x, y).inside ? -At(x, y).distance : At(x, y).distance;
  }

 private:
  struct Sample {
    float distance = kUnbounded;
    bool inside = false;
  };

  int Pixel(float coordinate) const {
    return static_cast<int>(std::clamp(coordinate, 0.0f, static_cast<float>(_side - 1)));
  }
  Sample& At(int x, int y) { return _samples[static_cast<std::size_t>(y) * _side + x]; }

  int _side;
  float _reach;
  std::vector<Sample> _samples;
};

}  // namespace

Coverage RasteriseIcon(const IconShape& shape, int side) {
  const float scale = static_cast<float>(side) / IconShape::kBoxSize;
  const float halfStroke = std::clamp(shape.stroke, 0.0f, IconShape::kBoxSize) * scale / 2;
  // Room for the half of the stroke outside the box and its fading rim: a half stroke of 1.5 gives
  // a margin of 3.
  const int margin = static_cast<int>(std::ceil(halfStroke)) + 1;
  Coverage coverage(glm::ivec2{side + 2 * margin}, glm::ivec2{-margin});

  // Coverage is nothing from `halfStroke` + 0.5 outwards, so this reach loses nothing that shows.
  DistanceField field(coverage.size.x, halfStroke + 1);
  for (Polyline& line : FlattenPath(shape.path)) {
    for (Vec2& point : line) {
      point = Vec2{point.x, IconShape::kBoxSize - point.y} * scale + static_cast<float>(margin);
    }
    // Closes the outline, without which the parity would leak along the rows. A line from
    // `FlattenPath` has at least two points, so there is a front.
    if (shape.filled) line.push_back(line.front());
    for (std::size_t i = 1; i < line.size(); ++i) {
      field.AddLine(line[i - 1], line[i]);
      if (shape.filled) field.AddEdge(line[i - 1], line[i]);
    }
  }

  for (int y = 0; y < coverage.size.y; ++y) {
    for (int x = 0; x < coverage.size.x; ++x) {
      // Falls from 1 to 0 over the pixel astride the rim: with a half stroke of 1, a distance of
      // 1.25 covers 0.25, stored as 64.
      const float covered = Clamp01(halfStroke + 0.5f - field.SignedDistance(x, y));
      coverage.At(x, y) = static_cast<std::uint8_t>(std::lround(covered * 255));
    }
  }
  return coverage;
}

}  // namespace engine
