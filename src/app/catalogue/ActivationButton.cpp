/*
 * Fills a menu row from one catalogue record and carries out what its controls ask for. `Setup`
 * has to run first, since the actions use the record, title and description that it keeps. Playing
 * goes through `MainLogic`, while the auxiliary button opens a popup whose two choices call back
 * into this row.
 */
#include "app/catalogue/ActivationButton.h"

#include "app/catalogue/ActivationMenuTree.h"
#include "app/playback/StarSinging.h"
#include "app/playlists/PlaylistPopupManager.h"
#include "app/playlists/PlaylistsManager.h"
#include "app/shell/MainLogic.h"
#include "app/shell/MasterUI.h"
#include "app/shell/PopupManager.h"
#include "engine/ui/Rect.h"

namespace aurelith {
void ActivationButton::Setup(ActivationPtr activation, int indentation) {
  _activation = std::move(activation);
  _descriptionText = _activation->Description.Text();
  SetTitle(_activation->Name, indentation);
  Owner().SetName(_titleText);
  // The shift is taken from the button's present position, so it would add up if a row were set up
  // twice.
  if (_popupButton) _popupButton->SetAnchoredPosition(_popupButton->AnchoredPosition() - Indent());
  if (!_activation->Subtext.IsEmpty()) AddSecondLine(_activation->Subtext);
}

void ActivationButton::PlayActivation() {
  const int topGroupNumber = GetIntFromString(_activation->MainGroup);
  MainLogic::Instance().ChangeSkyBox(topGroupNumber);
  StarSinging::PlayRandomOpenButton();
  MainLogic::PlayActivation(_activation, /*ClearPlaylist=*/true);
  MasterUI::sCloseActivationPanels();
  Log::Info("Main {}", topGroupNumber);
}

void ActivationButton::AuxButtonPressed() {
  // Texts and callbacks pair up by position: the first button leads to `ShowPlaylists`, the second
  // to `ShowPopup`. Both lists must keep the same order.
  PopupManager::ShowPopupWithCallback(
      _titleText, "", PopupManager::Texts{"Add to Playlist", "Description"},
      {Bind(*this, &ActivationButton::ShowPlaylists), Bind(*this, &ActivationButton::ShowPopup)},
      PopupManager::ButtonLayout::Vertical, /*ShowBack=*/true);
}

void ActivationButton::ShowPlaylists() {
  StarSinging::PlayRandomOpenButton();
  PlaylistPopupManager::ShowPlaylistPopup();
  // Whoever creates the row must have assigned the slot, as it is used unchecked. Rows share it,
  // so the last row to get here decides the record.
  _currentActivation->_activationData = _activation;
}

void ActivationButton::ShowPopup() {
  StarSinging::PlayRandomOpenButton();
  ToggleFlyout();
}

void ActivationButton::ToggleFlyout() {
  PopupManager::ShowPopup(_titleText, _descriptionText, /*ShowBack=*/true);
}

void ActivationButton::LinkToPlaylistPopup() {
  // Hands the record over directly and leaves the shared slot as it was.
  PlaylistsManager::ShowAddToPlaylistPopup(_activation);
}

}  // namespace aurelith
