/*
 * Lets tests compare vectors and colours by distance and print them legibly on failure. The
 * matcher picks a `Gap` overload by the argument's type, so another type needs its own overload.
 * The printers stand in the namespaces of their types because GoogleTest finds them by
 * argument-dependent lookup.
 */
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace glm {
inline void PrintTo(const vec2& v, std::ostream* out) { *out << v.x << ", " << v.y; }
inline void PrintTo(const vec3& v, std::ostream* out) { *out << v.x << ", " << v.y << ", " << v.z; }
}  // namespace glm

namespace engine {
inline void PrintTo(const Color& c, std::ostream* out) {
  *out << "rgba " << c.r << ", " << c.g << ", " << c.b << ", " << c.a;
}
}  // namespace engine

namespace test {

inline float Gap(engine::Vec2 a, engine::Vec2 b) { return glm::distance(a, b); }
inline float Gap(engine::Vec3 a, engine::Vec3 b) { return glm::distance(a, b); }
// Alpha counts like the other channels: a difference of 0.001 in all four makes a gap of 0.002,
// beyond the default tolerance.
inline float Gap(engine::Color a, engine::Color b) {
  const engine::Color gap = a - b;
  return glm::length(engine::Vec4{gap.r, gap.g, gap.b, gap.a});
}

MATCHER_P2(IsWithin, expected, tolerance, "") { return Gap(arg, expected) <= tolerance; }

/// Matches a vector or a colour: `EXPECT_THAT(position, Near(Vec3{1, 0, 0}))`.
template <class T>
auto Near(T expected, float tolerance = 1e-3f) {
  return IsWithin(expected, tolerance);
}

}  // namespace test
