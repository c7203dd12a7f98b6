/*
 * Vector and rotation helpers on top of glm, which treat a vector too short to normalise as a case
 * of its own. Slerp and RotateTowards work alike: they measure the angle between unit vectors,
 * turn about a common normal, and handle length apart from direction. Euler and EulerAngles undo
 * each other, so a change of axis order in one has to be matched in the other.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kTiny = 1e-5f;

float AngleBetween(Vec3 a, Vec3 b) {
  return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b));
}

/// A unit vector at right angles to two unit vectors, also when they are parallel.
Vec3 CommonNormal(Vec3 a, Vec3 b) {
  const Vec3 normal = Normalized(glm::cross(a, b));
  if (normal != Vec3{}) return normal;
  // Parallel inputs leave no usable cross product, so an axis that is surely not parallel to `b`
  // takes the place of `a`; without this, exactly opposite vectors could not be turned.
  return glm::normalize(glm::cross(std::abs(b.z) < 0.9f ? kForward : kUp, b));
}

Vec3 Turned(Vec3 from, Vec3 towards, float radians) {
  return glm::angleAxis(radians, CommonNormal(from, towards)) * from;
}

float WrappedDegrees(double radians) {
  const double degrees = radians * 180 / std::numbers::pi;
  // Rounding noise just below zero must not read as a whole turn.
  constexpr double kNoise = 1e-3;
  // For example, -90 becomes 270, while -0.0001 becomes 0 instead of 359.9999.
  return static_cast<float>(degrees < -kNoise ? degrees + 360 : std::max(degrees, 0.0));
}

}  // namespace

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > kTiny ? vector / length : Vec3{};
}

Quat Euler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
         glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // glm indexes columns first, so m[2] is the rotated forward axis, and its horizontal length is
  // the cosine of the pitch.
  const double cosPitch = std::hypot(m[2][0], m[2][2]);
  const double pitch = std::atan2(-m[2][1], cosPitch);
  // Looking straight up or down, yaw and roll turn about the same axis; yaw takes all of it.
  if (cosPitch < kTiny) {
    return {WrappedDegrees(pitch), WrappedDegrees(std::atan2(-m[0][2], m[0][0])), 0};
  }
  return {WrappedDegrees(pitch), WrappedDegrees(std::atan2(m[2][0], m[2][2])),
          WrappedDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3{} ? Quat{} : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3{}) return {};
  const Vec3 x = CommonNormal(Normalized(up), z);
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat Nlerp(Quat a, Quat b, float t) {
  // A quaternion and its negative are the same rotation; flipping one keeps the blend on the
  // shorter arc.
  if (glm::dot(a, b) < 0) b = -b;
  return glm::normalize(a * (1 - t) + b * t);
}

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
  const Vec3 from = Normalized(a);
  const Vec3 to = Normalized(b);
  if (from == Vec3{} || to == Vec3{}) return Lerp(a, b, t);
  return Turned(from, to, AngleBetween(from, to) * t) * Lerp(glm::length(a), glm::length(b), t);
}

Vec3 MoveTowards(Vec3 from, Vec3 target, float step) {
  const float distance = glm::distance(from, target);
  // The test for zero keeps a negative step from dividing by zero.
  return distance <= step || distance == 0 ? target : Lerp(from, target, step / distance);
}

Vec3 RotateTowards(Vec3 from, Vec3 target, float radians, float lengthStep) {
  const Vec3 start = Normalized(from);
  const Vec3 end = Normalized(target);
  if (start == Vec3{} || end == Vec3{}) return MoveTowards(from, target, lengthStep);

  const float growth = glm::length(target) - glm::length(from);
  const bool aligned = AngleBetween(start, end) <= radians;
  // Both limits must be met to arrive. From length 1 to 5 with a length step of 2, an aligned
  // vector gets length 3 along the target's direction.
  if (aligned && std::abs(growth) <= lengthStep) return target;
  return (aligned ? end : Turned(start, end, radians)) *
         (glm::length(from) + std::clamp(growth, -lengthStep, lengthStep));
}

}  // namespace engine
