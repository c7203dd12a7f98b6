/*
 * Keeps one menu current and moves between the main menu and the panels. Opening goes through
 * MakeCurrent, which closes the menu that was current and records the new one; closing goes
 * through ReturnToMainMenu, which makes the main menu current and, once the intro is over, shows
 * it again. The scanner widget comes back with some panels and not with others, as the Widget
 * argument says. The beta log and the submenu stand beside this scheme and leave the current menu
 * unchanged.
 */
#include "app/shell/MasterUI.h"

#include "app/Settings.h"
#include "app/playback/MediaPlayerManager.h"
#include "app/shell/IntroManager.h"
#include "app/shell/MainMenuManager.h"
#include "app/shell/PlayerData.h"
#include "app/shell/PopupManager.h"
#include "app/shell/WebPage.h"
#include "app/widgets/Panel.h"
#include "app/widgets/WidgetToggler.h"
#include "engine/Application.h"
#include "engine/core/Input.h"
#include "engine/ui/Interface.h"
#include "platform/Device.h"

namespace aurelith {

void MasterUI::OnCreate() { _introManager->Owner().Show(); }

void MasterUI::OnStart() { _popupManager->HidePopup(); }

void MasterUI::OnUpdate() {
  if (!Input::KeyDown(Key::Back)) return;
  // The first press of the back key opens the settings and a second one, with them open, quits the
  // app.
  if (_settingsMenuManager->IsOpen()) {
    Application::Quit();
  } else {
    OpenSettings();
  }
}

void MasterUI::IntroOver() {
  // From now on closing a panel may bring the main menu and the scanner widget back.
  Instance()._introOver = true;
  Instance().OpenMainMenu();
  Instance()._scannerWidgetToggle->Show();
}

// ---- Opening

void MasterUI::Open(Panel& panel, Menus menu) {
  panel.Open();
  MakeCurrent(menu);
}

void MasterUI::MakeCurrent(Menus menu) {
  // Has to come before the assignment, since it picks what to close by the old value of
  // _currentMenu.
  CloseCurrentMenu();
  _currentMenu = menu;
}

void MasterUI::OpenSearch() {
  MediaPlayerManager::sClose();
  Open(*_searchManager, Menus::LOCATION);
  // Plays nothing if the last login was recent or the reminder has already been heard in this run.
  PlayerData::PlayPleaseRunFrequencies();
}

void MasterUI::OpenDezevozChronos() {
  // Without the panel the menu still becomes current, so the previous one is closed all the same.
  if (_dezevozChronosManager) _dezevozChronosManager->Open();
  MakeCurrent(Menus::DEZEVOZ_CHRONOS);
}

void MasterUI::OpenActivations() { Open(*_activationManager, Menus::FREQUENCIES); }
void MasterUI::OpenLightPackets() { Open(*_lightPacketsManager, Menus::LIGHT_PACKETS); }
void MasterUI::OpenHarmonicGenerator() {
  Open(*_harmonicGeneratorManager, Menus::HARMONIC_GENERATOR);
}
void MasterUI::OpenInformation() { Open(*_informationManager, Menus::INFORMATION); }
void MasterUI::OpenSettings() { Open(*_settingsMenuManager, Menus::SETTINGS); }
void MasterUI::OpenPlaylists() { Open(*_playlistsManager, Menus::PLAYLISTS); }
void MasterUI::OpenWisdomKeepers() { Open(*_wisdomKeepersManager, Menus::WISDOM_KEEPERS); }

// ---- Closing

void MasterUI::Close(Panel& panel, Widget widget) {
  panel.Close();
  ReturnToMainMenu(widget);
}

void MasterUI::ReturnToMainMenu(Widget widget) {
  // Set even during the intro, so that a later Open does not try to close the panel that has just
  // gone.
  _currentMenu = Menus::MAIN_MENU;
  // The back key reaches the settings during the intro, when nothing else may be started yet.
  if (!_introOver) return;
  OpenMainMenu();
  if (widget == Widget::SlidesIn) _scannerWidgetToggle->Show();
}

void MasterUI::CloseDezevozChronos() {
  if (_dezevozChronosManager) _dezevozChronosManager->Close();
  ReturnToMainMenu(Widget::Stays);
}

void MasterUI::CloseHarmonicGenerator() {
  // The check matters for sCloseActivationPanels, which comes through here whether or not this
  // panel exists.
  if (_harmonicGeneratorManager) _harmonicGeneratorManager->Close();
  ReturnToMainMenu(Widget::SlidesIn);
}

void MasterUI::CloseSearch() { Close(*_searchManager, Widget::SlidesIn); }
void MasterUI::CloseActivations() { Close(*_activationManager, Widget::SlidesIn); }
void MasterUI::CloseLightPackets() { Close(*_lightPacketsManager, Widget::Stays); }
void MasterUI::CloseInformation() { Close(*_informationManager, Widget::SlidesIn); }
void MasterUI::CloseSettings() { Close(*_settingsMenuManager, Widget::SlidesIn); }
void MasterUI::ClosePlaylists() { Close(*_playlistsManager, Widget::SlidesIn); }
void MasterUI::CloseWisdomKeepers() { Close(*_wisdomKeepersManager, Widget::SlidesIn); }

void MasterUI::sCloseActivationPanels() {
  MasterUI& self = Instance();
  // Each call also returns to the main menu, so after the four of them it is current whichever
  // panel was open. Once the intro is over, the first call already brings the scanner widget back,
  // although two of the others leave it alone.
  self.CloseActivations();
  self.CloseLightPackets();
  self.CloseDezevozChronos();
  self.CloseHarmonicGenerator();
}

void MasterUI::CloseCurrentMenu() {
  // The submenu is not tracked in _currentMenu, so it is closed here on every change of menu.
  CloseTovanSubMenu();
  switch (_currentMenu) {
    // For a collapsed main menu this does nothing, and its tab stays in view beside the new panel.
    case Menus::MAIN_MENU: return _mainMenuManager->Close();
    case Menus::LOCATION: return _searchManager->Close();
    case Menus::FREQUENCIES: return _activationManager->Close();
    case Menus::LIGHT_PACKETS: return _lightPacketsManager->Close();
    case Menus::INFORMATION: return _informationManager->Close();
    case Menus::SETTINGS: return _settingsMenuManager->Close();
    case Menus::PLAYLISTS: return _playlistsManager->Close();
    case Menus::WISDOM_KEEPERS: return _wisdomKeepersManager->Close();
    case Menus::DEZEVOZ_CHRONOS:
    // Named rather than left to a default, so that the switch covers every value of Menus and a
    // compiler can point out a new one.
    case Menus::HARMONIC_GENERATOR: return;
  }
}

// ---- Beside the current menu

void MasterUI::OpenMainMenu() { _mainMenuManager->Open(); }

void MasterUI::OpenBetaLog() {
  _betaLogManager->Open();
  // Collapses the main menu instead of closing it. If the slide was not ignored, CloseBetaLog
  // therefore brings the menu back collapsed.
  _mainMenuManager->SlideOut();
  _scannerWidgetToggle->Hide();
}

void MasterUI::CloseBetaLog() {
  _betaLogManager->Close();
  OpenMainMenu();
  _scannerWidgetToggle->Show();
}

void MasterUI::ToggleTovanSubMenu() {
  if (_TovanSubMenu) _TovanSubMenu->SetShown(!_TovanSubMenu->IsShown());
}

void MasterUI::OpenTovanSubMenu() {
  if (_TovanSubMenu) _TovanSubMenu->Show();
}

void MasterUI::CloseTovanSubMenu() {
  if (_TovanSubMenu) _TovanSubMenu->Hide();
}

void MasterUI::OpenPrivacyPolicy() { OpenWebPage(CurrentSettings::Get().PrivacyPolicyUrl); }

void MasterUI::JoinTribe() {
  if (platform::IsMobile(Outside::Device().Kind())) {
    OpenWebPage(CurrentSettings::Get().StorePageUrl);
  }
}

bool MasterUI::IsUIBeingUsed() {
  // Anything found under the pointer counts as use, and the names are logged to show which element
  // it was.
  const std::vector<Object*> hits = Interface::HitsAt(Input::Pointer());
  for (const Object* hit : hits) Log::Info("{}", hit->Name());
  Log::Info("{}", hits.empty() ? "False" : "True");
  return !hits.empty();
}

}  // namespace aurelith
