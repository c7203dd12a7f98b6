#pragma once

#include "app/Engine.h"

namespace engine {
class Canvas;
class Rect;
}  // namespace engine

namespace aurelith {

/// The order of the canvases, from back to front.
enum SortOrder {
  kControlsOrder = 1,
  kIntroOrder,
  kScannerOrder,
  kPlaylistPopupOrder,
  kSettingsOrder,
  kSidebarOrder,  ///< With the cards that it opens. Its button can be reached beside any panel.
  kPopupOrder
};

/// Where the screens of the main scene go. Within a layer, what is built later lies in front.
struct Layers {
  /// Holds the next four. A screen that takes over the view switches it off with a `CanvasCover`.
  Canvas& controls;
  Rect& hud;     ///< What stays on the open view: the top bar, the media bar, the intention.
  Rect& menu;    ///< The main menu.
  Rect& panels;  ///< What the menu opens.
  Rect& cards;   ///< What drops in from the top bar.
  /// The back key reaches the settings from anywhere, so no cover hides them.
  Rect& settings;
  /// A row along the top of `hud`, which slides in at the hand-over. It has two ends to add to.
  Rect& topLeft;
  Rect& topRight;
};

Layers BuildLayers();

}  // namespace aurelith
