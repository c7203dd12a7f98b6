#include "engine/ui/Image.h"

#include "engine/ui/paint/Painter.h"

namespace engine {

void Image::Draw(Painter& painter) {
  Box box{{}, painter.Size()};
  // PENDING(Texture::Size)
  painter.DrawSprite(box, sprite, color);
  painter.DrawSprite(box, {.fill = highlight, .radius = sprite.radius}, kWhite);
}

}  // namespace engine
