#pragma once

#include "app/Engine.h"

namespace aurelith {

/// Swings its object along an arc about the parent's origin, in the parent's y-z plane and centred
/// on +z.
class MoveSinSphere : public Component {
 public:
  float radius = 1;
  float sinSpeed = 1;    ///< Radians of phase per second.
  float thetaRange = 1;  ///< Half the width of the swing, in radians.

  static constexpr auto Fields() {
    return std::tuple{Field{"radius", &MoveSinSphere::radius},
                      Field{"sinSpeed", &MoveSinSphere::sinSpeed},
                      Field{"thetaRange", &MoveSinSphere::thetaRange}};
  }

 private:
  void OnUpdate() override;

  double thetaTheta = 0;  ///< The phase.
};

}  // namespace aurelith
