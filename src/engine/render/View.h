#pragma once

#include "engine/render/Sphere.h"

namespace engine {

/// A perspective look at the scene. In view space the eye is the origin and looks along +z.
struct View {
  Vec3 eye;
  Quat rotation;
  /// Of the picture, in pixels.
  Vec2 size{1, 1};
  /// The pixels that one unit covers at a distance of one unit.
  float focalLength = 1;
  float nearClip = 1;
  float farClip = 2;

  /// How `Layer::Foreground` is seen in a picture of `size` pixels.
  static View Foreground(Vec2 size);

  Mat4 WorldToView() const;
  Mat4 Projection() const;

  /// Pixels per interface unit.
  float UnitScale() const;

  /// In pixels from the bottom left; z is the distance ahead of the eye, negative behind it.
  Vec3 WorldToScreen(const Vec3& world) const;
  Ray ScreenPointToRay(Vec2 pixel) const;

  /// Whether any of the sphere may be in the picture.
  bool Sees(const Sphere& world) const;
};

}  // namespace engine
