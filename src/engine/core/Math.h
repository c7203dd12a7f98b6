#pragma once

#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Space is left-handed: x right, y up, z forward. Front faces wind clockwise. Euler angles are
/// degrees, applied z, then x, then y.
namespace engine {

// Vectors start as zero, quaternions and matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kTau = 2 * kPi;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;  ///< Of length 1.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

/// Limits to 0..1; a value that is not a number gives 0.
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

/// Blends from `a` at 0 to `b` at 1, and on beyond both.
template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
  return a + (b - a) * t;
}

/// The vector at length 1, or zero when it is too short to have a direction.
Vec3 Normalized(Vec3 vector);

Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }

/// The Euler angles of a rotation, each from 0 up to 360.
Vec3 EulerAngles(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);

/// The rotation that points +z along `forward`, with +y as near to `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// The normalised linear blend of two rotations, the shorter way round.
Quat Nlerp(Quat a, Quat b, float t);

/// Blends direction along the great circle and length linearly.
Vec3 Slerp(Vec3 a, Vec3 b, float t);

/// Steps towards `target` by at most `step`, never past it.
Vec3 MoveTowards(Vec3 from, Vec3 target, float step);

/// Turns towards `target` by at most `radians` while the length nears the target's by at most
/// `lengthStep`. Gives `target` exactly once both are within reach.
Vec3 RotateTowards(Vec3 from, Vec3 target, float radians, float lengthStep);

}  // namespace engine
