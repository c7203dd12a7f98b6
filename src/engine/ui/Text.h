#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextBlock.h"

namespace engine {

/// A label. Any bytes are safe to show. Lines that its rectangle is too low for are still drawn.
class Text final : public Graphic {
 public:
  explicit Text(std::string text = {}, const TextStyle& style = {}, Color tint = kWhite)
      : Graphic(tint), _block(std::move(text), style) {}

  /// Multiplied by `color`, so that a label can keep a hue of its own while others fade it.
  Color ink = kWhite;

  /// As it was set, tags included.
  const std::string& GetText() const { return _block.Source(); }
  void SetText(std::string text);

  const TextStyle& Style() const { return _block.Style(); }
  void SetStyle(const TextStyle& style);

  /// The room that the text needs when it is wrapped at `maxWidth`, in interface units.
  Vec2 PreferredSize(float maxWidth = kUnbounded) { return _block.PreferredSize(maxWidth); }

  /// The lines as they are broken in the rectangle, without tags and with any ellipsis.
  std::vector<std::string> Lines() { return _block.Lines(Area().Size()); }

 private:
  std::optional<Extent> MeasureContent(Axis axis, float width) override;
  void Draw(Painter& painter) override;

  TextBlock _block;
};

}  // namespace engine
