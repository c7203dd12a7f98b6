/*
 * Builds the side panel that lists locations, the hint for placing the Master pyramid, and an
 * object that joins the location manager to its data. BuildLocations hands the panel's
 * SearchManager to MasterUI and gives SearchLocations two builder functions for its rows and
 * groups. The buttons in the panel act on the Pyramids singleton, but have the panel reveal the
 * globe first.
 */
#include "app/pyramids/GeoData.h"
#include "app/pyramids/GotoLocationButton.h"
#include "app/pyramids/LocationInformation.h"
#include "app/pyramids/LocationManager.h"
#include "app/pyramids/PlacementHint.h"
#include "app/pyramids/Pyramids.h"
#include "app/pyramids/SearchLocations.h"
#include "app/pyramids/SearchManager.h"
#include "app/shell/MasterUI.h"
#include "app/widgets/GenericUIGroup.h"
#include "scenes/kit/Panels.h"
#include "scenes/screens/Screens.h"

namespace aurelith {

namespace {

// A name stays on one line and may shrink from 16 to 12 to fit. With rich off, markup characters
// in a name appear as plain text.
constexpr TextStyle kPlaceName{
    .size = 16, .letterSpacing = 0.1f, .wrap = false, .minSize = 12, .rich = false};

void BuildRow(Object& root) {
  Rect& area = Rect::Of(root).SetSizeDelta({0, Theme::kTarget});
  area.Add<HorizontalStack>(
      StackStyle{.padding = Insets::Symmetric(Theme::kPadding, 0), .spacing = 16});
  auto& row = root.Add<GotoLocationButton>();
  // The row is given its location's full colour; the sprite is what keeps it dark.
  row._buttonHighlight = area.Add<Image>(ImageStyle{.fill = kWhite.WithAlpha(0.24f),
                                                    .radius = Theme::kRowRadius,
                                                    .border = kWhite.WithAlpha(0.7f)});
  row._button = area.Add<Button>();
  row._buttonImage =
      area.AddChild("Icon").SetSizeDelta(Vec2{Theme::kIconSize}).Add<Icon>(Icons::kPyramid);
  row.nameLabel = Label(area, "", kPlaceName);
  // The label takes the width that the icon, the spacing and the padding leave over.
  Flexible(row.nameLabel->Area());
}

void BuildGroup(Object& root) {
  DressGroup(root.Add<GenericUIGroup>(), Theme::Raised(), Theme::kAccent);
}

void BuildButtons(Rect& column, SearchManager& panel) {
  // The member pointer is captured by value because the parameter is gone by the time of the
  // press; the panel is held by reference. The globe is revealed before the operation runs, so
  // that its effect can be seen.
  const auto onGlobe = [&panel](void (Pyramids::*operation)()) -> Action {
    return Bind(panel, [&panel, operation] {
      panel.RevealGlobe();
      (Pyramids::Instance().*operation)();
    });
  };
  Rect& buttons = Row(column, "Buttons", {.spacing = 12});
  Flexible(PillButton(buttons, "ACTIVATE ALL", onGlobe(&Pyramids::ActivatePyramids)).button.Area());
  Flexible(PillButton(buttons, "PLACE MASTER", onGlobe(&Pyramids::PlaceMasterPyramid),
                      Emphasis::Outlined)
               .button.Area());
}

void BuildPlacementHint(Rect& hud) {
  Rect& holder = hud.AddChild("Placement");
  Rect& hint = holder.AddChild("Hint").Place(Anchor::kTop, {0, -100}, {440, Theme::kTarget});
  ImageStyle face = Theme::Glass(ImageStyle::kRound);
  face.border = Theme::kGold.WithAlpha(0.6f);
  hint.Add<Image>(face).takesTouches = false;
  Label(hint, "Touch the globe to place the Master pyramid",
        Theme::Aligned(Theme::Sized(Theme::kRow, 17), Anchor::kCentre), Theme::kGold);
  // The hint starts hidden. PlacementHint sits on the holder instead, so hiding the hint does not
  // switch off the component that refers to it.
  hint.Owner().Hide();
  holder.Add<PlacementHint>()._hint = hint.Owner();
}

void BuildOwnLocation() {
  Object& object = Object::Create("Own Location");
  auto& manager = object.Add<LocationManager>();
  manager._geoData = object.Add<GeoData>();
  manager._locationInformation = object.Add<LocationInformation>();
}

}  // namespace

void BuildLocations(const Layers& layers) {
  MasterUI& ui = MasterUI::Instance();
  const PanelParts parts = SidePanel(layers.panels, "Locations", Bind(ui, &MasterUI::CloseSearch));
  auto& panel = parts.root.Add<SearchManager>();
  ui._searchManager = panel;

  auto& list = parts.root.Add<SearchLocations>();
  list._contentPanel = parts.list;
  // BuildRow is passed on, not called: no rows exist until the list asks for them.
  list._searchButtonReference = {"Location", BuildRow};
  list._groupUIReference = {"Location Group", BuildGroup};

  NoteWhileEmpty(parts.list, "No locations have arrived yet.");
  BuildButtons(parts.column, panel);
  BuildPlacementHint(layers.hud);
  BuildOwnLocation();
}

}  // namespace aurelith
