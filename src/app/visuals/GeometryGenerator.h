#pragma once

#include <vector>

#include "app/Engine.h"

namespace aurelith {

class GeometryGenerator {
 public:
  /// `resolution` points of a horizontal circle, from +x on towards +z.
  static std::vector<Vec3> GenerateCircle(int resolution, float radius);
};

}  // namespace aurelith
