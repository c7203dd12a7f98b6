#pragma once

#include "engine/core/Field.h"
#include "engine/core/Math.h"

namespace engine {

/// Where a particle system's particles are born and which way they set out, in its object's space.
struct ParticleShape {
  enum class Type {
    /// Anywhere within `radius`, outwards.
    Sphere,
    /// At `radius`, outwards.
    Shell,
    /// Anywhere within `radius` in the x-y plane, outwards.
    Circle,
    /// At `radius` in the x-y plane, outwards.
    Ring,
    /// Anywhere in a unit cube, along +z.
    Box,
    /// On the x axis, up to `radius` to each side, along +y.
    Edge,
  };

  Type type = Type::Sphere;
  float radius = 1;
  /// Stretches every shape; it is the size of a box.
  Vec3 scale{1};
  /// How far from the shape a particle may be born.
  float spread = 0;

  static constexpr auto Fields() {
    return std::tuple{Field{"type", &ParticleShape::type}, Field{"radius", &ParticleShape::radius},
                      Field{"scale", &ParticleShape::scale},
                      Field{"spread", &ParticleShape::spread}};
  }

  /// The birthplace and heading that three even draws from 0 to 1 stand for, without `spread`.
  Ray Sample(Vec3 draws) const;
};

}  // namespace engine
