#pragma once

#include <memory>
#include <optional>

#include "engine/core/Color.h"
#include "engine/ui/Box.h"

namespace engine {

class Texture;

/// The look of an `Image`: a rounded rectangle, in interface units. A value to share and swap.
struct ImageStyle {
  /// A radius that makes the shorter sides half circles.
  static constexpr float kRound = kUnbounded;

  Color fill = kWhite;
  /// Makes the fill a gradient, from `fill` at the top to this.
  std::optional<Color> fillBottom{};
  float radius = 0;
  /// Lies inside the edge, over the fill; never thinner than a pixel.
  Color border = kClear;
  float borderWidth = 1;
  /// Fades out over `glowWidth` outside the edge.
  Color glow = kClear;
  float glowWidth = 16;
  /// Multiplied with the fill.
  std::shared_ptr<Texture> texture{};
  /// Shows the texture undistorted, as large as fits, instead of stretching it.
  bool keepAspect = false;
};

}  // namespace engine
