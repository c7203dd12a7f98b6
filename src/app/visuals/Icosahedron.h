/*
 * Holds plain values that `Fields()` lists by name, and a method with an empty body, so calling it
 * leaves `points` as it was.
 */
#pragma once

#include <vector>

#include "app/Engine.h"

namespace aurelith {

/// Has no behaviour; scenes may carry it.
class Icosahedron : public Component {
 public:
  float earthRadius = 1;
  Ref<Object> LineRendererReference;
  std::vector<Vec3> points;

  static constexpr auto Fields() {
    return std::tuple{Field{"earthRadius", &Icosahedron::earthRadius},
                      Field{"LineRendererReference", &Icosahedron::LineRendererReference},
                      Field{"points", &Icosahedron::points}};
  }

  void GeneratePoints() {}
};

}  // namespace aurelith
