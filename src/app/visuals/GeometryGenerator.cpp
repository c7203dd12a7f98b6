/*
 * Spaces points evenly around a circle at height 0.
 */
#include "app/visuals/GeometryGenerator.h"

#include <cmath>

namespace aurelith {

std::vector<Vec3> GeometryGenerator::GenerateCircle(int resolution, float radius) {
  std::vector<Vec3> points;
  for (int i = 0; i < resolution; ++i) {
    // The full turn is left out: 4 points lie at 0, 90, 180 and 270 degrees.
    const float angle = kTau * static_cast<float>(i) / static_cast<float>(resolution);
    points.emplace_back(std::cos(angle) * radius, 0, std::sin(angle) * radius);
  }
  return points;
}

}  // namespace aurelith
