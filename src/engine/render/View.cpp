/*
 * Maps between the world, view space and the pixels of a picture. A point is moved by the eye and
 * turned by the inverse rotation, then scaled by focal length over depth. The matrices do this for
 * the device, and the other methods do it for single points, rays and spheres.
 */
#include "engine/render/View.h"

#include "engine/core/Screen.h"

namespace engine {
namespace {

/// In interface units: far enough that shapes near the edge are hardly distorted.
constexpr float kForegroundDistance = 1200;

}  // namespace

View View::Foreground(Vec2 size) {
  View view{.eye = -kForward * kForegroundDistance,
            .size = size,
            .nearClip = kForegroundDistance / 20,
            .farClip = kForegroundDistance * 5};
  // A unit at the foreground distance thus covers exactly `UnitScale` pixels.
  view.focalLength = kForegroundDistance * view.UnitScale();
  return view;
}

Mat4 View::WorldToView() const {
  // The conjugate is the inverse only while `rotation` has unit length.
  return glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -eye);
}

Mat4 View::Projection() const {
  Mat4 projection{0};
  projection[0][0] = 2 * focalLength / size.x;
  projection[1][1] = 2 * focalLength / size.y;
  // After the division by z, the near plane lands on -1 and the far plane on 1.
  projection[2][2] = (farClip + nearClip) / (farClip - nearClip);
  projection[2][3] = 1;
  projection[3][2] = -2 * farClip * nearClip / (farClip - nearClip);
  return projection;
}

float View::UnitScale() const {
  const Vec2 ratio = size / Screen::kReferenceSize;
  return glm::min(ratio.x, ratio.y);
}

Vec3 View::WorldToScreen(const Vec3& world) const {
  const Vec3 seen = glm::conjugate(rotation) * (world - eye);
  const float pixelsPerUnit = seen.z != 0 ? focalLength / seen.z : 0;
  return {size * 0.5f + Vec2{seen} * pixelsPerUnit, seen.z};
}

Ray View::ScreenPointToRay(Vec2 pixel) const {
  return {eye, rotation * glm::normalize(Vec3{pixel - size * 0.5f, focalLength})};
}

bool View::Sees(const Sphere& world) const {
  const Vec3 seen = glm::conjugate(rotation) * (world.centre - eye);
  const Vec2 slope = size * (0.5f / focalLength);
  // Distance beyond the nearer side plane, negative inside. With slope 1, x 12 and z 10 it is
  // about 1.41, so a radius of 2 is seen and 1 is not.
  const Vec2 outside = (glm::abs(Vec2{seen}) - slope * seen.z) / glm::sqrt(slope * slope + 1.0f);
  return seen.z + world.radius > nearClip && seen.z - world.radius < farClip &&
         outside.x <= world.radius && outside.y <= world.radius;
}

}  // namespace engine
