#pragma once

#include "app/Engine.h"

namespace aurelith {

/// Holds the corners of a tetrahedron.
class TetrahedronLR final : public Component {
 public:
  Vec3 v0, v1, v2, v3;

  static constexpr auto Fields() {
    return std::tuple{Field{"v0", &TetrahedronLR::v0}, Field{"v1", &TetrahedronLR::v1},
                      Field{"v2", &TetrahedronLR::v2}, Field{"v3", &TetrahedronLR::v3}};
  }

  /// The regular one whose corners lie on the unit sphere, the last on +z.
  void CreateTetrahedronLR() {
    v0 = {0.94280905f, 0, -0.33333334f};
    v1 = {-0.47140452f, 0.8164966f, -0.33333334f};
    v2 = {-0.47140452f, -0.8164966f, -0.33333334f};
    v3 = kForward;
  }
};

}  // namespace aurelith
