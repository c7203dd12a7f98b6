/*
 * Turns three even draws into a birthplace and a heading; the cube and square roots keep the
 * density even throughout a ball or a disc.
 */
#include "engine/render/ParticleShape.h"

#include <cmath>

namespace engine {

Ray ParticleShape::Sample(Vec3 draws) const {
  const Vec3 around{std::cos(draws.x * kTau), std::sin(draws.x * kTau), 0};
  // Bands of equal height on a sphere have equal area, so even heights cover it evenly.
  const float height = 2 * draws.y - 1;
  const Vec3 outwards = around * std::sqrt(1 - height * height) + kForward * height;
  switch (type) {
    case Type::Sphere: return {outwards * std::cbrt(draws.z) * radius * scale, outwards};
    case Type::Shell: return {outwards * radius * scale, outwards};
    case Type::Circle: return {around * std::sqrt(draws.z) * radius * scale, around};
    case Type::Ring: return {around * radius * scale, around};
    case Type::Box: return {(draws - 0.5f) * scale, kForward};
    case Type::Edge: return {kRight * height * radius * scale, kUp};
  }
  return {};
}

}  // namespace engine
