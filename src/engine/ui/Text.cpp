/*
 * Hands a label's text and style to its block, and has the layout redone only when the block's
 * setter returns true.
 */
#include "engine/ui/Text.h"

#include "engine/ui/paint/Painter.h"

namespace engine {

void Text::SetText(std::string text) {
  if (_block.SetSource(std::move(text))) Area().InvalidateLayout();
}

void Text::SetStyle(const TextStyle& style) {
  if (_block.SetStyle(style)) Area().InvalidateLayout();
}

std::optional<Extent> Text::MeasureContent(Axis axis, float width) {
  if (axis == kHorizontal) return Extent{0, PreferredSize().x};
  const float height = PreferredSize(width).y;
  // Minimum and preferred height are equal, so a stack that is short of room cannot squash the
  // lines.
  return Extent{height, height};
}

void Text::Draw(Painter& painter) { _block.Draw(painter, {{}, painter.Size()}, color * ink); }

}  // namespace engine
