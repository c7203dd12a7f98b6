#pragma once

#include <cstdint>

#include "engine/ui/Element.h"
#include "engine/ui/IconShape.h"
#include "engine/ui/ImageStyle.h"

namespace engine {

class Atlas;
class QuadBatcher;
enum class Face : std::uint8_t;

/// Draws for one element, in its own units from its bottom left corner. What stands upright is
/// fitted to the screen's pixels.
class Painter {
 public:
  Painter(QuadBatcher& batcher, Atlas& atlas, const Placement& placement)
      : _batcher(batcher), _atlas(atlas), _placement(placement) {}

  Vec2 Size() const { return _placement.size; }
  /// What can be seen, of all that might be drawn.
  Box View() const { return _placement.toScreen.Inverse()(_placement.clip); }
  /// For the rest of this painter's life.
  void ClipTo(const Box& box) {
    _placement.clip = _placement.clip.Within(_placement.toScreen(box));
  }

  void DrawSprite(const Box& box, const ImageStyle& sprite, Color tint);
  /// `origin` is on the baseline, and `size` that of the em.
  void DrawGlyph(Face face, std::uint32_t glyph, Vec2 origin, float size, Color color);
  void DrawIcon(const IconShape& shape, Vec2 centre, float side, Color color);

 private:
  Vec4 Premultiplied(Color color) const;
  /// Whether it is neither turned nor scaled.
  bool IsAtRest() const;
  /// The pixel size to rasterise something of `size` units at.
  float RasterSize(float size, float largest) const;
  void DrawStamp(const Box& pixels, const Box& onSheet, const Affine& toScreen, Color color);

  QuadBatcher& _batcher;
  Atlas& _atlas;
  Placement _placement;
};

}  // namespace engine
