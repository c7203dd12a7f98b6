#include "engine/ui/Image.h"

#include "engine/render/Texture.h"
#include "engine/ui/paint/Painter.h"

namespace engine {

void Image::Draw(Painter& painter) {
  Box box{{}, painter.Size()};
  if (sprite.texture && sprite.keepAspect && sprite.texture->Width() > 0) {
    const Vec2 pixels{sprite.texture->Width(), sprite.texture->Height()};
    const Vec2 ratio = box.Size() / pixels;
    const Vec2 half = pixels * glm::min(ratio.x, ratio.y) / 2.0f;
    box = {box.Centre() - half, box.Centre() + half};
  }
  painter.DrawSprite(box, sprite, color);
  painter.DrawSprite(box, {.fill = highlight, .radius = sprite.radius}, kWhite);
}

}  // namespace engine
