#pragma once

#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace engine {

/// The drawing surface as it is in this frame. Pixels count from the bottom left.
class Screen : public Service<Screen> {
 public:
  /// The screen that interfaces are laid out for, in interface units.
  static constexpr Vec2 kReferenceSize{540, 960};

  /// In pixels; at least 1 by 1.
  static Vec2 Size() { return Current()._size; }

  /// Pixels per interface unit: the most with which the reference screen still fits.
  static float UnitScale() {
    const Vec2 ratio = Size() / kReferenceSize;
    return glm::min(ratio.x, ratio.y);
  }

  void Resize(Vec2 pixels) { _size = glm::max(pixels, Vec2{1, 1}); }

 private:
  Vec2 _size = kReferenceSize;
};

}  // namespace engine
