#pragma once

#include "app/Engine.h"
#include "app/feeds/WisdomSO.h"

namespace engine {
class Rect;
class Text;
}  // namespace engine

namespace aurelith {

/// One row of the wisdom library. Its object carries a `LayoutElement`.
class WisdomButton : public Component {
 public:
  // The layout of a row with a second line, in interface units.
  static constexpr float kTallHeight = 100;
  static constexpr float kTallTextY = -84;

  Ref<Rect> _background;
  Ref<Text> _mainText;
  /// Shows how the text begins, in the room that an unset subtext leaves.
  Ref<Text> _excerpt;

  /// Call it once. The row is tall unless the record's subtext is set and empty.
  void Setup(const WisdomSO& wisdom, int indentation);

  /// Shows the text in the popup, with a button for its web page if it has one.
  void ShowWisdom();
  void ShowURL();

 private:
  void AddSecondLine();

  WisdomSO wisdomSO;
};

}  // namespace aurelith
