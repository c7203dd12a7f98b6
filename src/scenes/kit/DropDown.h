#pragma once

#include <functional>

#include "scenes/Layers.h"

/// What opens over the view for a moment: the cards of the top bar, and the main menu. Each goes as
/// soon as something else is touched, so no two of them are ever open together.
namespace aurelith {

class SlidingWidget;

/// How far below the top of the screen a card of the top bar begins.
inline constexpr float kCardTop = 92;
/// From there to where it waits: more than any of them is high.
inline constexpr Vec2 kCardTravel{0, 620};

struct DropDown {
  Rect& sheet;
  Object& opener;  ///< The control that opens and closes it.
  std::function<bool()> isOpen;
  Action close;
  /// False for one that the settings, which the back key opens, take away themselves.
  bool closesAtBackKey = true;
};

/// The touch still reaches the control that it meant, but not the globe. The back key closes it
/// too, unless `closesAtBackKey` is false.
void CloseAtTouchBeside(const Layers& layers, DropDown dropDown);
void CloseAtTouchBeside(const Layers& layers, Rect& card, Object& opener, SlidingWidget& widget);

/// While `shown` is, a press of the back key closes it and does nothing else, such as opening the
/// settings.
void CloseAtBackKey(Object& shown, Action close);

}  // namespace aurelith
