#pragma once

#include "app/Engine.h"

namespace aurelith {

class IntroManager;
class MainMenuManager;
class Panel;
class PopupManager;
class WidgetToggler;

/// The menu controller: knows which menu is current, opens and closes the panels in pairs, and
/// answers the back key.
class MasterUI : public Single<MasterUI> {
 public:
  enum class Menus {
    MAIN_MENU = 0,
    LOCATION = 1,
    FREQUENCIES = 2,
    LIGHT_PACKETS = 3,
    DEZEVOZ_CHRONOS = 4,
    HARMONIC_GENERATOR = 5,
    INFORMATION = 6,
    SETTINGS = 8,
    PLAYLISTS = 9,
    WISDOM_KEEPERS = 10,
  };

  Ref<Panel> _searchManager;
  Ref<IntroManager> _introManager;
  Ref<MainMenuManager> _mainMenuManager;
  Ref<Panel> _informationManager;
  Ref<Panel> _settingsMenuManager;
  Ref<Panel> _playlistsManager;
  Ref<Panel> _activationManager;
  Ref<Panel> _lightPacketsManager;
  Ref<Panel> _dezevozChronosManager;     ///< Optional.
  Ref<Panel> _harmonicGeneratorManager;  ///< Needed only for opening it.
  Ref<Panel> _wisdomKeepersManager;
  Ref<PopupManager> _popupManager;
  Ref<Panel> _betaLogManager;
  Ref<WidgetToggler> _scannerWidgetToggle;
  Ref<Object> _TovanSubMenu;  ///< Optional.

  Menus CurrentMenu() const { return _currentMenu; }

  // Each opens its panel and then closes the menu that was current, even if that is the same one.
  void OpenSearch();
  void OpenActivations();
  void OpenLightPackets();
  void OpenDezevozChronos();
  void OpenHarmonicGenerator();
  void OpenInformation();
  void OpenSettings();
  void OpenPlaylists();
  void OpenWisdomKeepers();

  // Each closes its panel and brings the main menu back.
  void CloseSearch();
  void CloseActivations();
  void CloseLightPackets();
  void CloseDezevozChronos();
  void CloseHarmonicGenerator();
  void CloseInformation();
  void CloseSettings();
  void ClosePlaylists();
  void CloseWisdomKeepers();

  /// The Dudorov Chronos and Vizeriva Riruvizav panels stay open until their own close.
  void CloseCurrentMenu();

  // None of these changes which menu is current.
  void OpenMainMenu();
  void OpenBetaLog();
  void CloseBetaLog();
  void ToggleTovanSubMenu();
  void OpenTovanSubMenu();
  void CloseTovanSubMenu();

  static void OpenPrivacyPolicy();
  /// Opens the app's store page, on a phone.
  static void JoinTribe();

  /// The interface's share of the hand-over at the end of the intro.
  static void IntroOver();

  static void sCloseActivationPanels();
  static void sCloseActivations() { Instance().CloseActivations(); }
  static void sCloseLightPackets() { Instance().CloseLightPackets(); }
  static void sClosePlaylists() { Instance().ClosePlaylists(); }
  static void sCloseWisdomKeepers() { Instance().CloseWisdomKeepers(); }
  static void sCloseSearch() { Instance().CloseSearch(); }

  /// Whether an interface element lies under the pointer.
  static bool IsUIBeingUsed();

 private:
  enum class Widget { Stays, SlidesIn };

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void Open(Panel& panel, Menus menu);
  void MakeCurrent(Menus menu);
  void Close(Panel& panel, Widget widget);
  void ReturnToMainMenu(Widget widget);

  Menus _currentMenu = Menus::MAIN_MENU;
  bool _introOver = false;
};

}  // namespace aurelith
