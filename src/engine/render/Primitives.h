#pragma once

#include <span>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

/// A ribbon that faces the camera; see `LineRenderer`.
struct Line {
  std::span<const Vec3> points;
  bool loop = false;
  Color startColor;
  Color endColor;
  float startWidth = 1;
  float endWidth = 1;
};

enum class SpriteShape {
  /// A dot with a bright middle and a soft edge.
  Round,
  /// A glint with four rays.
  Star,
  /// A wide, gentle glow that does not bloom.
  Halo,
};

/// A spot of light that faces the camera.
struct Sprite {
  Vec3 position;
  /// Its diameter. One smaller than a few pixels is drawn fainter instead.
  float size = 1;
  Color color;
};

struct Flare {
  Vec3 position;
  Color color;
  float brightness = 1;
};

}  // namespace engine
