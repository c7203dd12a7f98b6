#pragma once

#include "engine/core/Field.h"
#include "engine/render/Listed.h"
#include "engine/render/View.h"

namespace engine {

/// Looks along its object's +z at `Layer::World`. The live one is what the screen shows.
class Camera : public Listed<Camera> {
 public:
  /// Degrees from bottom to top; a narrow picture sees more, to keep `minHorizontalView`.
  float fieldOfView = 60;
  float minHorizontalView = 36;
  float nearClip = 1;
  float farClip = 5000;

  /// The live camera, or null.
  static Camera* Main() { return AnyLive(); }

  /// What it sees in a picture of `size` pixels.
  View ViewFor(Vec2 size) const;

  /// Through a screen pixel, counted from the bottom left.
  Ray ScreenPointToRay(Vec2 pixel) const;

  /// In screen pixels; z is the distance ahead of the camera, negative behind it.
  Vec3 WorldToScreen(const Vec3& world) const;

  static constexpr auto Fields() {
    return std::tuple{Field{"fieldOfView", &Camera::fieldOfView},
                      Field{"minHorizontalView", &Camera::minHorizontalView},
                      Field{"nearClip", &Camera::nearClip}, Field{"farClip", &Camera::farClip}};
  }
};

}  // namespace engine
