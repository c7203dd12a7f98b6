#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/IconShape.h"

namespace engine {

/// A vector drawing in the middle of its rectangle, sharp at any size.
class Icon final : public Graphic {
 public:
  explicit Icon(IconShape drawing, Color tint = kWhite, float side = 0)
      : Graphic(tint), shape(drawing), size(side) {}

  IconShape shape;
  /// The side of the drawing's box in units; 0 for the largest square that fits.
  float size;

 private:
  void Draw(Painter& painter) override;
};

}  // namespace engine
