#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/TextStyle.h"

namespace engine {

class Painter;
struct ShapedText;
struct TextLayout;

/// A text in a style. It is shaped when it is first measured or drawn, and broken into lines again
/// only when its room changes. Sizes are in interface units and the same on every screen.
class TextBlock {
 public:
  explicit TextBlock(std::string source = {}, const TextStyle& style = {});
  ~TextBlock();

  const std::string& Source() const { return _source; }
  const TextStyle& Style() const { return _style; }
  /// Each returns whether anything changed.
  bool SetSource(std::string source);
  bool SetStyle(const TextStyle& style);

  const ShapedText& Shaped();
  const TextLayout& LayoutIn(Vec2 room);

  Vec2 PreferredSize(float maxWidth);
  std::vector<std::string> Lines(Vec2 room);

  /// Aligned in `box`. Only the lines that can be seen cost anything.
  void Draw(Painter& painter, const Box& box, Color color);

 private:
  void Forget();

  std::string _source;
  TextStyle _style;
  std::unique_ptr<ShapedText> _shaped;
  std::unique_ptr<TextLayout> _layout;
  Vec2 _layoutRoom;
};

}  // namespace engine
