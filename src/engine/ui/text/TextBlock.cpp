/*
 * Keeps two stages of a text: glyphs, which depend on source and style, and lines, which depend on
 * the room as well. Measuring, listing lines and drawing share the same two lazy getters, so
 * neither stage is repeated without need. A real change of source or style drops both, a new room
 * only the lines.
 */
#include "engine/ui/text/TextBlock.h"

#include "engine/ui/paint/Painter.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

TextBlock::TextBlock(std::string source, const TextStyle& style)
    : _source(std::move(source)), _style(style) {}

// Defined here, where the types that the two pointers own are complete; the header only declares
// them.
TextBlock::~TextBlock() = default;

bool TextBlock::SetSource(std::string source) {
  if (source == _source) return false;
  _source = std::move(source);
  Forget();
  return true;
}

bool TextBlock::SetStyle(const TextStyle& style) {
  if (style == _style) return false;
  _style = style;
  Forget();
  return true;
}

void TextBlock::Forget() {
  _shaped.reset();
  _layout.reset();
}

const ShapedText& TextBlock::Shaped() {
  if (!_shaped) _shaped = std::make_unique<ShapedText>(ShapeText(_source, _style));
  return *_shaped;
}

const TextLayout& TextBlock::LayoutIn(Vec2 room) {
  // With a style that cannot shrink, height has no effect. Ignoring it keeps a box that only
  // changes height from breaking the lines anew.
  if (_style.minSize <= 0) room.y = kUnbounded;
  if (!_layout || room != _layoutRoom) {
    _layout = std::make_unique<TextLayout>(TextLayout::Of(Shaped(), _style, room));
    _layoutRoom = room;
  }
  return *_layout;
}

Vec2 TextBlock::PreferredSize(float maxWidth) { return LayoutIn({maxWidth, kUnbounded}).size; }

std::vector<std::string> TextBlock::Lines(Vec2 room) {
  const ShapedText& text = Shaped();
  const auto position = [&](std::size_t glyph) {
    // The end of a line may lie one past the last glyph, which stands for the end of the plain
    // text.
    return glyph < text.glyphs.size() ? text.glyphs[glyph].position : text.plain.size();
  };
  std::vector<std::string> lines;
  for (const TextLayout::Line& line : LayoutIn(room).lines) {
    const std::size_t begin = position(line.begin);
    lines.push_back(text.plain.substr(begin, position(line.end) - begin));
    if (line.endsInEllipsis) lines.back() += "\u2026";
  }
  return lines;
}

void TextBlock::Draw(Painter& painter, const Box& box, Color color) {
  if (color.a <= 0) return;
  // Lines may run over the top or the bottom of the box, but never far to its sides.
  const Box view = painter.View().Grown(_style.size);
  if (box.max.x < view.min.x || box.min.x > view.max.x) return;
  LayoutIn(box.Size()).Draw(painter, Shaped(), box, _style.align, color);
}

}  // namespace engine
