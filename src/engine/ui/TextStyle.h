#pragma once

#include "engine/ui/Box.h"

namespace engine {

enum class FontWeight { Light, Regular, Bold };

struct TextStyle {
  float size = 18;  ///< Of the em, in interface units.
  FontWeight weight = FontWeight::Regular;
  Vec2 align = Anchor::kLeft;  ///< Where in the rectangle the text sits.
  float letterSpacing = 0;     ///< Added between letters, in ems.
  float lineSpacing = 1.3f;    ///< The height of a line, in ems.
  /// Without wrapping, a line that is too long ends in an ellipsis.
  bool wrap = true;
  /// 0 for no limit. The last line ends in an ellipsis when more would follow.
  int maxLines = 0;
  /// Above 0, the text shrinks as far as this size to fit its rectangle.
  float minSize = 0;
  /// Whether <b> and <size=80%> (or <size=20>) count. Any other tag is shown as it stands.
  bool rich = true;
  /// Dims what a size tag has made smaller than the rest: a second line below a title.
  float smallOpacity = 1;
  /// Dims what is of the regular weight and the full size: a date between a title and a summary.
  float plainOpacity = 1;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
