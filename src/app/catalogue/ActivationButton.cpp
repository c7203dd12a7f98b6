#include "app/catalogue/ActivationButton.h"

#include "app/catalogue/ActivationMenuTree.h"
#include "app/playback/StarSinging.h"
#include "app/playlists/PlaylistPopupManager.h"
#include "app/playlists/PlaylistsManager.h"
#include "app/shell/MainLogic.h"
#include "app/shell/MasterUI.h"
#include "app/shell/PopupManager.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

namespace aurelith {
namespace {

constexpr float kTwoLineHeight = 100;
constexpr float kTwoLineLabelY = -84;

void SetLocalY(Rect& rect, float y) { rect.SetLocalPosition({rect.LocalPosition().x, y}); }

}  // namespace

void ActivationButton::Setup(ActivationPtr activation, int indentation) {
  _activation = std::move(activation);
  _indentation = indentation;
  _titleText = _activation->Name.Text();
  _descriptionText = _activation->Description.Text();
  Owner().SetName(_titleText);
  _mainText->SetText(_titleText);
  Indent();
  if (!_activation->Subtext.IsEmpty()) AddSubtext();
}

void ActivationButton::Indent() {
  const Vec2 shift{kIndent * static_cast<float>(_indentation), 0};
  _background->SetSizeDelta(_background->SizeDelta() - shift);
  if (_popupButton) _popupButton->SetAnchoredPosition(_popupButton->AnchoredPosition() - shift);
}

void ActivationButton::AddSubtext() {
  _mainText->SetText(
      fmt::format("{}\n<size=80%>{}</size>", _titleText, _activation->Subtext.Text()));
  Owner().Need<LayoutElement>().SetHints(
      {.minHeight = kTwoLineHeight, .preferredHeight = kTwoLineHeight});
  _background->SetHeight(kTwoLineHeight);
  SetLocalY(*_background, 0);
  SetLocalY(_mainText->Area(), kTwoLineLabelY);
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
  PopupManager::ShowPopupWithCallback(
      _titleText, "", PopupManager::Texts{"Add to Playlist", "Description"},
      {Bind(*this, &ActivationButton::ShowPlaylists), Bind(*this, &ActivationButton::ShowPopup)},
      PopupManager::ButtonLayout::Vertical, /*ShowBack=*/true);
}

void ActivationButton::ShowPlaylists() {
  StarSinging::PlayRandomOpenButton();
  PlaylistPopupManager::ShowPlaylistPopup();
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
  PlaylistsManager::ShowAddToPlaylistPopup(_activation);
}

}  // namespace aurelith
