/*
 * Draws a sprite over the whole rectangle or, when its texture keeps its aspect, fitted into the
 * middle, then lays the highlight over the same box.
 */
#include "engine/ui/Image.h"

#include "engine/render/Texture.h"
#include "engine/ui/paint/Painter.h"

namespace engine {
namespace {

bool KeepsAspect(const ImageStyle& sprite) {
  return sprite.texture && sprite.keepAspect && sprite.texture->Width() > 0;
}

Vec2 TextureSize(const ImageStyle& sprite) {
  return {sprite.texture->Width(), sprite.texture->Height()};
}

}  // namespace

std::optional<Extent> Image::MeasureContent(Axis axis, float width) {
  if (axis != kVertical || !KeepsAspect(sprite)) return {};
  const Vec2 pixels = TextureSize(sprite);
  // A texture of 200 by 100 at a width of 300 asks for 150.
  return Extent{.preferred = width * pixels.y / pixels.x};
}

void Image::Draw(Painter& painter) {
  Box box{{}, painter.Size()};
  if (KeepsAspect(sprite)) {
    const Vec2 pixels = TextureSize(sprite);
    const Vec2 ratio = box.Size() / pixels;
    // For 100 by 50 pixels in 300 by 100 units the smaller ratio, 2, gives 200 by 100.
    const Vec2 half = pixels * glm::min(ratio.x, ratio.y) / 2.0f;
    box = {box.Centre() - half, box.Centre() + half};
  }
  painter.DrawSprite(box, sprite, color);
  painter.DrawSprite(box, {.fill = highlight, .radius = sprite.radius}, kWhite);
}

}  // namespace engine
