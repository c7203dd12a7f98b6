/*
 * Closes the open location panel if it covers over 0.4 of the screen's width: above 400 pixels out
 * of 1000.
 */
#include "app/pyramids/SearchManager.h"

#include "app/shell/MasterUI.h"
#include "engine/core/Screen.h"
#include "engine/ui/Rect.h"

namespace aurelith {

void SearchManager::RevealGlobe() {
  constexpr float kMostOfScreen = 0.4f;
  const float width = Rect::Of(Owner()).Width() * Screen::UnitScale();
  if (IsOpen() && width > kMostOfScreen * Screen::Size().x) MasterUI::sCloseSearch();
}

}  // namespace aurelith
