#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/ImageStyle.h"

namespace engine {

/// Fills its rectangle with a sprite, all of whose colours are multiplied by `color`. It takes
/// touches, even when it is clear. With a texture that keeps its aspect, it asks a stack for the
/// height that goes with its width, and gives way.
class Image final : public Graphic {
 public:
  explicit Image(ImageStyle look = {}, Color tint = kWhite)
      : Graphic(tint), sprite(std::move(look)) {
    takesTouches = true;
  }
  /// A plain rectangle.
  explicit Image(Color tint) : Image({}, tint) {}

  ImageStyle sprite;
  /// Laid over the fill, whatever `color` is. A `Button` shows its hover and its press with it.
  Color highlight = kClear;

 private:
  std::optional<Extent> MeasureContent(Axis axis, float width) override;
  void Draw(Painter& painter) override;
};

}  // namespace engine
