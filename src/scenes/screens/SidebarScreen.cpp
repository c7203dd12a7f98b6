/*
 * Builds the side bar: a button in the top right layer, a sheet that slides in over a dimmed view,
 * and sections of rows within it. `BuildSidebar` makes the manager first, since the ways to open
 * and close the bar are bound to it. It then returns the sections in a `Sidebar`, through which
 * other screens add rows. Those rows close the bar before they act, while the developers' section
 * folds in and out with the bar still open.
 */
#include "scenes/screens/SidebarScreen.h"

#include "app/Settings.h"
#include "app/shell/MasterUI.h"
#include "app/shell/PopupManager.h"
#include "app/shell/SidebarManager.h"
#include "app/widgets/RemoveIfPlatform.h"
#include "app/widgets/UITransitionHelper.h"
#include "app/widgets/WidgetToggler.h"
#include "engine/ui/ScrollView.h"
#include "scenes/kit/DropDown.h"
#include "scenes/kit/Panels.h"

namespace aurelith {
namespace {

constexpr float kWidth = 390;
constexpr float kInset = 12;

void ShowStorePage() {
  if (CurrentSettings::Get().StorePageUrl.empty()) {
    PopupManager::ShowPopup("Store page", "This copy of Aurelith has no page in a store.", true);
  } else {
    MasterUI::JoinTribe();
  }
}

/// The sheet that slides in from the right edge over a dimmed view. Returns its list.
Rect& BuildSheet(Rect& root, const Action& close) {
  Rect& dimmer = root.AddChild("Dimmer");
  Image& shade = dimmer.Add<Image>(kClear);
  // A click beside the sheet closes the bar. The button covers the whole view, so it gives no
  // feedback of its own.
  dimmer.Add<Button>(WithCloseClick(root.Owner(), close)).showsFeedback = false;

  Rect& sheet = root.AddChild("Sheet").Dock(Anchor::kRight, kWidth);
  // The right corners lie off the screen.
  sheet.AddChild("Glass").Fill({.right = -Theme::kPanelRadius}).Add<Image>(Theme::Sheet());

  auto& transition = root.Add<UITransitionHelper>();
  transition._animationRectTransform = sheet;
  // Two units more than the sheet is wide, 390 + 2 = 392, so that nothing of it is left at the
  // screen's edge when it is out.
  transition._outV2 = {kWidth + 2, 0};
  transition._imageColor = shade;
  transition._imageColorIn = Theme::kDimmer;
  // The same colour at zero alpha, so that only the strength of the dimming changes during the
  // fade and not its hue.
  transition._imageColorOut = Theme::kDimmer.WithAlpha(0);

  Rect& column = Column(sheet, "Column", {.padding = {kInset, Theme::kPadding, kInset, kInset}});
  TitleBar(Column(column, "Header",
                  {.padding = {.left = 16, .right = Theme::kMargin, .bottom = Theme::kGap}}),
           "More", close);
  return ScrollingColumn(column, {});
}

Rect& Section(Rect& list, std::string caption) {
  // The caption has a column of its own for its padding, which keeps the rows clear of that
  // margin. It is read here before the next statement moves the string away.
  Caption(Column(list, "Caption", {.padding = {.left = Theme::kMargin, .top = Theme::kGap}}),
          caption);
  return Column(list, std::move(caption), {});
}

/// Shows the section and scrolls to it, or hides it again.
void ToggleSection(Rect& section) {
  Object& object = section.Owner();
  object.SetShown(!object.IsShown());
  if (!object.IsShown()) return;
  // A section that was hidden has no current place in the list. The layout must be worked out
  // before the scroll view is asked to go there.
  section.RebuildLayout();
  // The result is used unchecked, so the section has to lie somewhere below a `ScrollView`, as
  // those in the sheet's list do.
  object.GetAbove<ScrollView>()->ScrollIntoView(section);
}

void AddOwnRows(const Sidebar& bar, Rect& app) {
  MasterUI& ui = MasterUI::Instance();
  bar.AddRow(app, Icons::kStar, "Store page", &ShowStorePage)
      .Area()
      .Add<RemoveIfPlatform>()
      .MyBitmaskEnum = RemoveIfPlatform::PlatformEnum::DESKTOP;
  bar.AddRow(app, Icons::kLog, "Beta log", Bind(ui, &MasterUI::OpenBetaLog));
  // Made with `MenuRow` and not `AddRow`, because the bar has to stay open for the section to be
  // seen. `std::ref` passes on the section itself.
  MenuRow(app, Icons::kCode, "Developer", Bind(app, &ToggleSection, std::ref(bar.developer)));

  bar.AddRow(bar.developer, Icons::kChevronUp, "Hide top bar",
             Bind(WidgetToggler::Instance(), &WidgetToggler::ShowHideToggle));
  bar.AddRow(bar.developer, Icons::kMenu, "Show menu tab", Bind(ui, &MasterUI::OpenMainMenu));
  bar.AddRow(bar.developer, Icons::kScanner, "Show scanner menu",
             Bind(ui, &MasterUI::OpenTovanSubMenu));
}

}  // namespace

Button& Sidebar::AddRow(Rect& section, const IconShape& icon, const std::string& label,
                        Action action) const {
  // Closing is the row's first listener and `action` the second, so whatever the action opens
  // comes after the bar was told to close.
  Button& row = MenuRow(section, icon, label, Bind(manager, &SidebarManager::Close));
  row.onClick.Add(std::move(action));
  return row;
}

void Sidebar::AddFeedRow(const std::string& feed, Action reload, Action loadBeta) const {
  constexpr Vec2 kChipSize{84, 36};
  Rect& row = Row(developer, feed,
                  {.padding = {.left = Theme::kMargin, .right = kInset},
                   .spacing = Theme::kGap,
                   .align = Anchor::kLeft,
                   .stretch = false});
  row.SetSizeDelta({0, Theme::kTarget});
  // The label takes the width that the chips leave, which pushes them to the right end of the row.
  Flexible(Label(row, feed, Theme::Sized(Theme::kRow, 17)).Area());

  const auto addChip = [&](const char* label, Action action) {
    Rect& chip = row.AddChild(label).SetSizeDelta(kChipSize);
    chip.Add<Image>(
        ImageStyle{.fill = Theme::kRaised, .radius = ImageStyle::kRound, .border = Theme::kEdge});
    Label(chip, label, Theme::Sized(Theme::kButton, 12), Theme::kAccent);
    Button& button =
        chip.Add<Button>(WithOpenClick(chip.Owner(), Bind(manager, &SidebarManager::Close)));
    button.onClick.Add(std::move(action));
    // A chip is 36 units high but the row is `kTarget` high. Half the difference goes above and
    // half below, so that the touch area fills the row's height.
    button.touchPadding = Insets::Symmetric(0, (Theme::kTarget - kChipSize.y) / 2);
  };
  // An empty `loadBeta`, which is the default, leaves the row with the reload chip alone.
  if (loadBeta) addChip("BETA", std::move(loadBeta));
  addChip("RELOAD", std::move(reload));
}

Sidebar BuildSidebar(const Layers& layers) {
  Rect& root = Rect::Of(Object::Create("Side Bar"));
  auto& manager = root.Add<SidebarManager>();
  manager._canvas = root.Add<Canvas>(kSidebarOrder);
  RoundButton(layers.topRight, "Side Bar Button", Icons::kEllipsis,
              WithOpenClick(manager.Owner(), Bind(manager, &SidebarManager::Open)));

  Rect& list = BuildSheet(root, Bind(manager, &SidebarManager::Close));
  CloseAtBackKey(root.Owner(), Bind(manager, &SidebarManager::Close));
  // The order of these calls is the order of the sections in the list. `app` is not part of the
  // returned `Sidebar`, so its rows are added here.
  Rect& explore = Section(list, "EXPLORE");
  Rect& community = Section(list, "COMMUNITY");
  Rect& app = Section(list, "APP");
  Rect& developer = Column(list, "Developer Tools", {});
  developer.Add<Image>(Theme::Raised());
  // Starts folded away, and the "Developer" row toggles it.
  developer.Owner().Hide();

  const Sidebar bar{manager, explore, community, developer};
  AddOwnRows(bar, app);
  return bar;
}

}  // namespace aurelith
