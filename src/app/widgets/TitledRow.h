#pragma once

#include <string>
#include <string_view>

#include "app/Engine.h"

namespace engine {
class Rect;
class Text;
}  // namespace engine

namespace aurelith {

/// A list row with a title, which can be indented and can grow to hold a second line. Its object
/// carries a `LayoutElement`.
class TitledRow : public Component {
 public:
  // In interface units.
  static constexpr float kIndent = 24;  ///< For each level.
  static constexpr float kTallHeight = 100;
  static constexpr float kTallTextY = -84;

  Ref<Text> _mainText;
  Ref<Rect> _background;  ///< The area of the main tap.

 protected:
  /// Narrows the background too, so call it once.
  void SetTitle(std::string title, int indentation);
  void AddSecondLine(std::string_view subtext);

  /// By how much the background has been narrowed.
  Vec2 Indent() const { return {kIndent * static_cast<float>(_indentation), 0}; }

  std::string _titleText;

 private:
  int _indentation = 0;
};

}  // namespace aurelith
