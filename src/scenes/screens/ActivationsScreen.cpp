/*
 * Builds the full catalogue panel and two short ones, and registers the templates for their groups
 * and rows. No rows exist at first: the loader is given the full menu's list as its content, and
 * each short list refills itself when the loader announces a built menu. The templates are
 * registered before the panels, so they are ready when the first row is asked for. A group's
 * colour depends on the name of its top group, which is set after the template is built, so a
 * separate component applies it later.
 */
#include "app/catalogue/ActivationButton.h"
#include "app/catalogue/ActivationDataLoader.h"
#include "app/catalogue/ActivationGroup.h"
#include "app/catalogue/ActivationManager.h"
#include "app/shell/MasterUI.h"
#include "engine/assets/Templates.h"
#include "engine/ui/LayoutElement.h"
#include "scenes/kit/Panels.h"
#include "scenes/screens/Screens.h"

namespace aurelith {
namespace {

constexpr float kRowWidth = GenericUIGroup::kBodyWidth;
constexpr float kOneLineHeight = 68;
constexpr float kLabelInset = 22;
constexpr float kSubGroupDotSize = 8;

// Compares the whole name, case included: "Ruby" gives kRuby, while "ruby", "Sapphire" and unknown
// names fall through to kSapphire.
Color TopGroupColor(std::string_view name) {
  constexpr std::pair<std::string_view, Color> kColors[] = {
      {"Ruby", Theme::kRuby},         {"Turquoise", Theme::kTurquoise},
      {"Amethyst", Theme::kAmethyst}, {"Luminescence", Theme::kLuminescence},
      {"Emerald", Theme::kEmerald},   {"Master", Theme::kGold}};
  for (const auto& [known, color] : kColors) {
    if (name == known) return color;
  }
  return Theme::kSapphire;
}

ImageStyle DotSprite(Color color) { return {.fill = color, .radius = ImageStyle::kRound}; }

/// Top groups and sub-groups come from one template, and are told apart once the menu has named
/// and placed them.
class GroupLook : public Component {
 public:
  Ref<Image> face;

 private:
  void OnCreate() override {
    auto& group = Owner().Need<ActivationGroup>();
    // Indentation 0 marks a top group, whose own name colours both its face and its dot. A deeper
    // group keeps the raised face it was dressed with.
    if (group._indentation == 0) {
      const Color color = TopGroupColor(group._activationGroupName);
      face->sprite = Theme::Tinted(color);
      group._image->sprite = DotSprite(color);
    } else {
      // Starts at the parent because this object carries an ActivationGroup itself. The result is
      // used unchecked, so an indented group must be placed below another group before OnCreate
      // runs.
      const auto& top = *Owner().Parent()->GetAbove<ActivationGroup>();
      group._image->sprite = DotSprite(TopGroupColor(top._activationGroupName));
      group._image->Area().SetSizeDelta(Vec2{kSubGroupDotSize});
      Owner().Need<VerticalStack>().SetStyle({.padding = {.left = ActivationButton::kIndent}});
    }
  }
};

void BuildGroup(Object& object) {
  // Before the group, which has the last word on its dot.
  auto& look = object.Add<GroupLook>();
  auto& group = object.Add<ActivationGroup>();
  const GroupParts parts = DressGroup(group, Theme::Raised(), kWhite);
  // OnCreate reads the face, so it has to be set here, before that runs.
  look.face = parts.face;
  group._image = parts.dot;
  group._blueSprite = DotSprite(Theme::kSapphire);
  group._redSprite = DotSprite(Theme::kRuby);
  group._greenSprite = DotSprite(Theme::kEmerald);
  group._amethystSprite = DotSprite(Theme::kAmethyst);
}

/// Everything hangs from the top left corner, so that `Setup` can make the row higher or narrower.
void BuildRow(Object& object) {
  Rect& root = Rect::Of(object).SetPivot(Anchor::kTopLeft);
  root.Add<LayoutElement>(
      LayoutHints{.minHeight = kOneLineHeight, .preferredHeight = kOneLineHeight});
  auto& row = root.Add<ActivationButton>();
  // Each row is given the same slot, the one that the loader holds.
  row._currentActivation = ActivationDataLoader::Instance()._addToPlaylistSlot;

  Rect& background = root.AddChild("Background");
  background.Place(Anchor::kTopLeft, {}, {kRowWidth, kOneLineHeight});
  background.Add<Image>(Theme::Bare());
  background.Add<Button>(Bind(row, &ActivationButton::PlayActivation)).highlight =
      Theme::kAccent.WithAlpha(0.2f);
  row._background = background;

  TextStyle style = Theme::kRow;
  style.lineSpacing = 1.4f;
  style.smallOpacity = 0.62f;
  row._mainText = Label(background, "", style);
  // Starts kLabelInset from the left and stops kTarget short of the right edge, which leaves room
  // for the "More" button. The pivot is the bottom left corner, so the offset of -68 with a height
  // of 68 puts the top of the label at the top of the row.
  row._mainText->Area()
      .SetAnchors(Anchor::kTopLeft, Anchor::kTopRight)
      .SetPivot(Anchor::kBottomLeft)
      .SetSizeDelta({-kLabelInset - Theme::kTarget, kOneLineHeight})
      .SetAnchoredPosition({kLabelInset, -kOneLineHeight});

  Rect& rule =
      background.AddChild("Rule").Dock(Anchor::kBottom, 1, Insets::Symmetric(kLabelInset, 0));
  rule.Add<Image>(Theme::kRaised).takesTouches = false;

  // Added to the root after the background, so it lies over the background's button and takes the
  // taps at its end of the row.
  row._popupButton =
      IconButton(root, "More", Icons::kMore, Bind(row, &ActivationButton::AuxButtonPressed))
          .Area()
          .Place(Anchor::kLeft, {kRowWidth - Theme::kTarget, 0}, Vec2{Theme::kTarget});
}

struct ActivationPanel {
  Panel& manager;
  Object& list;
};

ActivationPanel BuildPanel(Rect& layer, const std::string& title, void (MasterUI::*close)()) {
  const PanelParts parts = SidePanel(layer, title, Bind(MasterUI::Instance(), close));
  NoteWhileEmpty(parts.list, "No activations have arrived yet.");
  return {parts.root.Add<ActivationManager>(), parts.list.Owner()};
}

/// A panel with the catalogue's rows whose top group or sub-group has the panel's title.
Panel& BuildShortList(Rect& layer, const std::string& title, void (MasterUI::*close)()) {
  const ActivationPanel panel = BuildPanel(layer, title, close);
  // The title is copied because the handler outlives this call. The list is captured by reference,
  // and the handler is bound to it.
  const auto fill = [&list = panel.list, title](const ActivationList& listed) {
    // Clears the rows of the last build, or a rebuilt menu would show each record again.
    list.DestroyChildren();
    for (const ActivationPtr& record : listed) {
      // For "Dudorov Chronos", a record in main group "Ruby" and sub-group "Dudorov Chronos"
      // stays. One that matches in both still gets a single row.
      if (record->MainGroup != title && record->SubGroup != title) continue;
      Templates::Load(ActivationButton::kTemplate)
          .Instantiate<ActivationButton>(&list)
          .Setup(record, 0);
    }
  };
  ActivationDataLoader::Instance()._menuBuilt.Add(Bind(panel.list, fill));
  return panel.manager;
}

}  // namespace

void BuildActivations(const Layers& layers) {
  Templates::Register(ActivationGroup::kTemplate, BuildGroup);
  Templates::Register(ActivationButton::kTemplate, BuildRow);

  MasterUI& ui = MasterUI::Instance();
  const ActivationPanel menu =
      BuildPanel(layers.panels, "Activations", &MasterUI::CloseActivations);
  ActivationDataLoader::Instance()._frequenciesContent = menu.list;
  ui._activationManager = menu.manager;
  ui._dezevozChronosManager =
      BuildShortList(layers.panels, "Dudorov Chronos", &MasterUI::CloseDezevozChronos);
  ui._harmonicGeneratorManager =
      BuildShortList(layers.panels, "Vizeriva Riruvizav", &MasterUI::CloseHarmonicGenerator);
}

}  // namespace aurelith
