#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/ImageStyle.h"

namespace engine {

/// Fills its rectangle with a sprite, all of whose colours are multiplied by `color`. It takes
/// touches, even when it is clear.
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
  void Draw(Painter& painter) override;
};

}  // namespace engine
