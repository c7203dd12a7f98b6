/*
 * Builds the main menu: a sheet at the left edge with a row for each screen, and a tab that stays
 * in reach when the sheet is away. Sheet and tab are children of one container, so MainMenuManager
 * moves both by moving that container between three positions worked out here. The rows open their
 * screens through MasterUI, while the tab, the cross and a touch beside the sheet go to the
 * manager.
 */
#include "app/shell/MainMenuManager.h"
#include "app/shell/MasterUI.h"
#include "scenes/kit/DropDown.h"
#include "scenes/kit/Panels.h"
#include "scenes/screens/Screens.h"

namespace aurelith {
namespace {

constexpr float kMenuWidth = 350;
constexpr Vec2 kTabSize{46, 96};

Object& BuildTab(Rect& container, MainMenuManager& menu) {
  // Wider than it looks: its left corners are tucked off the screen.
  Rect& tab = container.AddChild("Menu Tab");
  // The tab's right edge lies 46 beyond the container's. With the container slid out to -351, that
  // edge stands at 350 - 351 + 46 = 45, so 45 units of the tab remain on the screen.
  tab.Place(Anchor::kRight, {kTabSize.x, 0}, kTabSize + Vec2{Theme::kMargin, 0});
  tab.Add<Image>(Theme::Glass(18));
  // The padding extends the touch area to the right, so that the 46 units beyond the container's
  // edge and the padding together make Theme::kTarget.
  tab.Add<Button>(WithOpenClick(tab.Owner(), Bind(menu, &MainMenuManager::SlideIn)))
      .touchPadding = {.right = Theme::kTarget - kTabSize.x};
  tab.AddChild("Icon").Fill({.left = Theme::kMargin}).Add<Icon>(Icons::kMenu, Theme::kText, 24.0f);
  return tab.Owner();
}

// Returns the object of the close button, which the menu keeps as its hide button; whether that
// object is active later tells if the menu is open.
Object& BuildHeader(Rect& sheet, MainMenuManager& menu) {
  Rect& header = Row(sheet, "Header", {.padding = {.left = Theme::kMargin, .bottom = 10}});
  Flexible(
      Label(header, "AURELITH", Theme::Aligned(Theme::Sized(Theme::kDisplay, 23), Anchor::kLeft))
          .Area());
  return IconButton(header, "Close", Icons::kClose,
                    WithCloseClick(header.Owner(), Bind(menu, &MainMenuManager::SlideOut)))
      .Owner();
}

void BuildRows(Rect& list, MasterUI& ui) {
  using enum MasterUI::Menus;
  // The second half of a double tap would close the panel again, and leave no menu at all.
  const auto opening = [&ui](MasterUI::Menus menu, void (MasterUI::*open)()) -> Action {
    // The current menu is looked up at the moment of the press, not when the row is built, so a
    // second press finds the menu already open and does nothing.
    return Bind(ui, [&ui, menu, open] {
      if (ui.CurrentMenu() != menu) (ui.*open)();
    });
  };
  MenuRow(list, Icons::kActivation, "Activations", opening(FREQUENCIES, &MasterUI::OpenActivations),
          Theme::kAccent);
  MenuRow(list, Icons::kPyramid, "Locations", opening(LOCATION, &MasterUI::OpenSearch),
          Theme::kAccent);
  MenuRow(list, Icons::kPlaylist, "Playlists", opening(PLAYLISTS, &MasterUI::OpenPlaylists),
          Theme::kAccent);
  MenuRow(list, Icons::kSpark, "Light Packets",
          opening(LIGHT_PACKETS, &MasterUI::OpenLightPackets));
  MenuRow(list, Icons::kHourglass, "Dudorov Chronos",
          opening(DEZEVOZ_CHRONOS, &MasterUI::OpenDezevozChronos));
  MenuRow(list, Icons::kWave, "Vizeriva Riruvizav",
          opening(HARMONIC_GENERATOR, &MasterUI::OpenHarmonicGenerator));
  MenuRow(list, Icons::kBook, "Wisdom Keepers",
          opening(WISDOM_KEEPERS, &MasterUI::OpenWisdomKeepers));
  MenuRow(list, Icons::kInformation, "Information",
          opening(INFORMATION, &MasterUI::OpenInformation));
  MenuRow(list, Icons::kSettings, "Settings", opening(SETTINGS, &MasterUI::OpenSettings));
}

}  // namespace

void BuildMainMenu(const Layers& layers) {
  Rect& container = layers.menu.AddChild("Main Menu").Dock(Anchor::kLeft, kMenuWidth);
  auto& menu = container.Add<MainMenuManager>();
  menu._slideContainer = container;
  // Read after docking, since the other two positions are offsets from this one.
  menu._inV3 = {container.AnchoredPosition(), 0};
  // The width of 350 and one unit more, so that no edge of the sheet is left showing.
  menu._outV3 = menu._inV3 - Vec3{kMenuWidth + 1, 0, 0};
  // Further out by Theme::kTarget, which takes the tab along with the sheet.
  menu._closeV3 = menu._outV3 - Vec3{Theme::kTarget, 0, 0};
  MasterUI::Instance()._mainMenuManager = menu;

  constexpr float kInset = 12;
  Rect& sheet = Column(container, "Sheet",
                       {.padding = {Theme::kPanelRadius + kInset, Theme::kPadding, kInset, 20},
                        .fitHeight = true,
                        .parentMargin = Theme::kMargin});
  // The sheet is wider than the container by the panel radius and is held at the right, so its
  // left corners hang off the screen. The left padding adds the same radius back, which starts the
  // content 12 units from the container's edge.
  sheet.Place(Anchor::kRight, {}, {kMenuWidth + Theme::kPanelRadius, 0});
  sheet.Add<Image>(Theme::Sheet());
  menu._hideButton = BuildHeader(sheet, menu);
  BuildRows(ScrollingColumn(sheet), MasterUI::Instance());
  menu._showButton = BuildTab(container, menu);
  // This comes after both buttons are set: the opener is dereferenced at once, and isOpen reads
  // the hide button whenever it is asked.
  CloseAtTouchBeside(layers, {.sheet = sheet,
                              .opener = *menu._showButton,
                              .isOpen = [&menu] { return menu._hideButton->IsActive(); },
                              .close = Bind(menu, &MainMenuManager::SlideOut),
                              .closesAtBackKey = false});
}

}  // namespace aurelith
