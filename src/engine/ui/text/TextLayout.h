#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/text/ShapedText.h"

namespace engine {

class Painter;

/// A shaped text broken into lines. Lengths are in interface units, from the text's top down.
/// Every operation takes the text that the layout was made from.
struct TextLayout {
  struct Line {
    std::size_t begin = 0;  ///< Its glyphs, the end excluded.
    std::size_t end = 0;
    float width = 0;
    float baseline = 0;
    bool endsInEllipsis = false;
  };

  struct PlacedGlyph {
    const Glyph* glyph;
    float x;  ///< From the left end of the line.
  };

  /// The height of `room` counts only for a style that may shrink.
  static TextLayout Of(const ShapedText& text, const TextStyle& style, Vec2 room);

  /// The glyphs of a line from left to right, its ellipsis included.
  std::vector<PlacedGlyph> Place(const ShapedText& text, const Line& line) const;

  /// Between byte positions and places on the first line.
  float CaretX(const ShapedText& text, std::size_t position) const;
  std::size_t PositionAt(const ShapedText& text, float x) const;

  void Draw(Painter& painter, const ShapedText& text, const Box& box, Vec2 align,
            Color color) const;

  std::vector<Line> lines;
  Vec2 size;
  float fontSize = 0;
  float tallestLine = 0;
  float smallOpacity = 1;
  float plainOpacity = 1;
  /// Something is cut off, or a word had to be divided.
  bool isCramped = false;
};

}  // namespace engine
