/*
 * Builds the panel of the wisdom keepers, with one group for each entry of `kKeepers`. The row
 * template is registered first, and rows are made from it by `BuildWisdomRow`, with empty labels
 * for `WisdomButton` to fill. The groups are handed to the manager before it subscribes to the
 * database, so that they are in place when loaded messages call `LoadAndPopulateData`.
 */
#include "app/feeds/WisdomButton.h"
#include "app/feeds/WisdomKeepersDatabase.h"
#include "app/feeds/WisdomKeepersManager.h"
#include "engine/assets/Templates.h"
#include "engine/ui/LayoutElement.h"
#include "scenes/kit/Panels.h"
#include "scenes/screens/Screens.h"

namespace aurelith {
namespace {

struct Keeper {
  const char* name;
  Color color;
};

constexpr Keeper kKeepers[] = {{"Tyvra", Theme::kTurquoise},
                               {"Tovan", Theme::kSapphire},
                               {"Ithane", Theme::kAmethyst},
                               {"Meravine", Theme::kGold}};

constexpr float kTextInset = 18;
/// The title hangs from the top of its label, and a tall row moves that label's foot.
constexpr float kTitleTop = 15;
// `kTallTextY` is negative, measured down from the top. A foot at -40, for instance, would give a
// height of 40 - 15 = 25 and so a top at -15.
constexpr float kTitleHeight = -WisdomButton::kTallTextY - kTitleTop;

constexpr TextStyle kTitleText{.size = 19, .align = Anchor::kTopLeft, .wrap = false};
constexpr TextStyle kExcerptText{
    .size = 14.5f, .align = Anchor::kTopLeft, .lineSpacing = 1.35f, .maxLines = 2};

/// Spans its parent's width, less `inset` on each side, with its pivot at `y` from the top.
Rect& Hang(Rect& rect, Vec2 pivot, float y, float height, float inset) {
  // The anchors stretch the rect, so its size delta is what it lacks of the parent's width: an
  // inset of 18 gives -36. Only a pivot in the middle shares this out evenly between the sides.
  // The face has its pivot at the right and therefore passes an inset of 0.
  rect.SetAnchors({0, 1}, {1, 1}).SetPivot(pivot).SetSizeDelta({-2 * inset, height});
  rect.SetAnchoredPosition({0, y});
  return rect;
}

void BuildWisdomRow(Object& object) {
  // With the pivot at the top, a row that becomes taller grows downwards.
  Rect& root = Rect::Of(object).SetPivot(Anchor::kTop);
  root.Add<LayoutElement>(LayoutHints{.minHeight = Theme::kTarget});
  auto& row = root.Add<WisdomButton>();

  // Pinned at the right, so that an indentation takes from the left.
  Rect& face = Hang(root.AddChild("Face"), Anchor::kTopRight, 0, Theme::kTarget, 0);
  face.Add<Image>(Theme::Raised());
  face.Add<Button>(WithOpenClick(object, Bind(row, &WisdomButton::ShowWisdom)));
  row._background = face;

  row._mainText = Label(face, "", kTitleText);
  Hang(row._mainText->Area(), Anchor::kBottom, WisdomButton::kTallTextY, kTitleHeight, kTextInset);
  row._excerpt = Label(face, "", kExcerptText, Theme::kDimText);
  // Reaches from 45 to 85 units below the top of the face.
  Hang(row._excerpt->Area(), Anchor::kTop, -45, 40, kTextInset);
}

WisdomKeeperGroup& BuildGroup(Rect& list, const Keeper& keeper) {
  auto& group = list.AddChild(keeper.name).Add<WisdomKeeperGroup>();
  group._wisdomKeeperName = keeper.name;
  group._indentation = 1;
  DressGroup(group, Theme::Tinted(keeper.color), keeper.color);
  return group;
}

}  // namespace

void BuildWisdomKeepers(const Layers& layers) {
  Templates::Register(WisdomKeeperGroup::kRowTemplate, &BuildWisdomRow);

  const PanelParts panel =
      SidePanel(layers.panels, "Wisdom Keepers", &WisdomKeepersManager::sClose);
  auto& library = panel.root.Add<WisdomKeepersManager>();
  MasterUI::Instance()._wisdomKeepersManager = library;
  for (const Keeper& keeper : kKeepers) {
    // The manager's groups follow the order of `kKeepers`, as does the list on screen.
    library._wisdomKeepers.emplace_back(BuildGroup(panel.list, keeper));
  }
  WisdomKeepersDatabase::Instance()._messagesLoadedCallback.Add(
      Bind(library, &WisdomKeepersManager::LoadAndPopulateData));
}

}  // namespace aurelith
