/*
 * Ties a list row to its pyramid in both directions: Setup stores each in the other, so a click
 * reaches the pyramid and the pyramid's state changes come back through UpdateUI. Setup has to run
 * before the other methods, which all go through _pyramid. The row keeps no copy of the active
 * state and asks for it at each repaint.
 */
#include "app/pyramids/GotoLocationButton.h"

#include "app/playback/MediaPlayerManager.h"
#include "app/pyramids/LevelPalette.h"
#include "app/pyramids/Pyramid.h"
#include "app/pyramids/SearchManager.h"
#include "engine/core/Outside.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

namespace aurelith {

void GotoLocationButton::Setup(Pyramid& pyramid) {
  constexpr float kRestingStrength = 0.7f;
  nameLabel->SetText(Outside::Culture().ToUpper(pyramid.Owner().Name()));
  _pyramid = pyramid;
  pyramid._buttonRef = *this;
  _button->onClick.Add(Bind(*this, &GotoLocationButton::HandleClick));
  _bgColorSelected = LevelPalette::GetColorFromInt(pyramid._level);
  _bgColorDeselected = _bgColorSelected * kRestingStrength;
  UpdateUI();
}

void GotoLocationButton::HandleClick() {
  // One that starts is there to be watched; those that are switched off often come in a series.
  if (_pyramid->IsAtRest()) SearchManager::Instance().RevealGlobe();
  TogglePyramid();
}

void GotoLocationButton::TogglePyramid() {
  if (MediaPlayerManager::IsOpen()) MediaPlayerManager::sClose();
  _pyramid->Activate(true);
}

void GotoLocationButton::UpdateUI() {
  // A closing pyramid already counts as inactive, so the row changes back before the halves have
  // come down.
  const bool active = _pyramid->IsActive();
  _buttonImage->color = active ? kWhite : _bgColorSelected;
  _buttonHighlight->color = active ? _bgColorSelected : _bgColorDeselected;
}

}  // namespace aurelith
