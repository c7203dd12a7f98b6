/*
 * Takes the angle from the cosine of a growing phase, so the swing starts near `thetaRange`, on
 * the +y side for small positive values.
 */
#include "app/visuals/MoveSinSphere.h"

#include <cmath>

namespace aurelith {

void MoveSinSphere::OnUpdate() {
  thetaTheta += sinSpeed * Time::Delta();
  const float theta = thetaRange * static_cast<float>(std::cos(thetaTheta));
  Owner().SetLocalPosition({0, radius * std::sin(theta), radius * std::cos(theta)});
}

}  // namespace aurelith
