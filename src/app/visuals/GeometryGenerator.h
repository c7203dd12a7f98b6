#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace aurelith {

class GeometryGenerator {
 public:
  /// `resolution` points of a horizontal circle, from +x on towards +z.
  static std::vector<engine::Vec3> GenerateCircle(int resolution, float radius);
};

}  // namespace aurelith
