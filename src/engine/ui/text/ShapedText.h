#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text/Fonts.h"

namespace engine {

/// Lengths are in ems of the style's size.
struct Glyph {
  std::uint32_t index = 0;     ///< In its face.
  std::uint32_t position = 0;  ///< Of its character in the plain text, in bytes.
  Vec2 offset;
  float advance = 0;  ///< Letter spacing included.
  float scale = 1;
  Face face = Face::Regular;
  std::uint8_t level = 0;  ///< Of writing direction; odd runs from right to left.
  bool startsCharacter = true;
  bool mayStartLine = false;
  bool isSpace = false;
  bool isLineFeed = false;
};

/// A text as glyphs, in the order of reading, before it is broken into lines.
struct ShapedText {
  std::string plain;
  std::vector<Glyph> glyphs;
  Glyph ellipsis;
};

ShapedText ShapeText(std::string_view source, const TextStyle& style);

}  // namespace engine
