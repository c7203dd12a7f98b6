/*
 * Builds the light packets panel: an introduction, then two groups whose packets are written out
 * here. A group component receives its title and packets as data, along with an empty body; the
 * look of a packet's row is registered separately as a template. Two fold controls lie over each
 * header, one to expand and one to collapse, and the group holds both.
 */
#include "app/catalogue/LightPacketButton.h"
#include "app/catalogue/LightPacketGroup.h"
#include "app/catalogue/LightPacketsManager.h"
#include "engine/assets/Templates.h"
#include "scenes/kit/Panels.h"
#include "scenes/screens/Screens.h"

namespace aurelith {
namespace {

constexpr float kInset = 18;

void BuildRow(Object& object) {
  Rect& root = Rect::Of(object).SetSizeDelta({0, Theme::kRowHeight});
  auto& row = root.Add<LightPacketButton>();
  root.Add<HorizontalStack>(
      StackStyle{.padding = {.left = kInset}, .align = Anchor::kLeft, .stretch = false});
  root.Add<Image>(Theme::Bare());
  root.Add<Button>(Bind(row, &LightPacketButton::ActivateLightPacket));
  row._mainText = Label(root, "", Theme::kRow);
  // The label takes the spare width, so the information button ends up at the right end of the
  // row.
  Flexible(row._mainText->Area());
  IconButton(root, "Information", Icons::kInformation, Bind(row, &LightPacketButton::ToggleFlyout),
             Theme::kAccent);
}

/// Covers the whole header, and shows as an arrow at its right end.
Object& BuildFoldControl(Image& header, LightPacketGroup& group, bool expands) {
  Rect& control = header.Area().AddChild(expands ? "Expand" : "Collapse");
  // Both controls call the same method, with true or false bound in here. The control has no image
  // of its own, so the header's image serves as the button's face.
  control.Add<Button>(Bind(group, &LightPacketGroup::SetExpanded, expands)).face = header;
  Rect& arrow = control.AddChild("End").Dock(Anchor::kRight, Theme::kTarget).AddChild("Arrow");
  arrow.Add<Icon>(Icons::kChevron, Theme::kDimText, 22.0f);
  // One chevron icon serves both controls, turned by -90 for expanding and by 90 for collapsing.
  arrow.Owner().SetLocalRotation(Euler(0, 0, expands ? -90 : 90));
  return control.Owner();
}

void BuildGroup(Rect& list, const std::string& title, Color color,
                std::vector<LightPacket> packets) {
  Rect& root = Column(list, title);
  auto& group = root.Add<LightPacketGroup>();
  group._lightPacketGroupName = title;
  group._lightPackets = std::move(packets);
  group._startExpanded = true;

  Rect& header = root.AddChild("Header").SetSizeDelta({0, Theme::kRowHeight});
  Image& face = header.Add<Image>(Theme::Tinted(color));
  Rect& line = Row(header, "Title", {.padding = {.left = kInset}, .spacing = 12});
  line.AddChild("Icon").SetSizeDelta(Vec2{20}).Add<Icon>(Icons::kSpark, color);
  // Left empty here; the title is passed to the group as _lightPacketGroupName.
  group._groupName = Label(line, "", Theme::kHeading);
  // Both controls cover the same header, so the group needs a reference to each to show one at a
  // time.
  group._expandButton = BuildFoldControl(face, group, true);
  group._collapseButton = BuildFoldControl(face, group, false);
  group._body = Column(root, "Body").Owner();
}

}  // namespace

void BuildLightPackets(const Layers& layers) {
  Templates::Register(LightPacketButton::kTemplate, BuildRow);
  // sClose is static, so it can be passed before the manager exists; the manager is added to this
  // very panel on the next line.
  const PanelParts panel = SidePanel(layers.panels, "Light Packets", &LightPacketsManager::sClose);
  MasterUI::Instance()._lightPacketsManager = panel.root.Add<LightPacketsManager>();

  Label(Column(panel.list, "Introduction", {.padding = {.left = 4, .bottom = 12}}),
        "A light packet is an activation made around one thought. Read about them here, and play "
        "them from Activations.",
        Theme::kBody, Theme::kDimText);
  // The colour belongs to this group alone and does not follow the places named in the texts: this
  // one is gold, while its packets are listed under Ruby, Amethyst and Luminescence. Those names
  // are plain text, so a packet that moves in the catalogue needs its text changed here.
  BuildGroup(panel.list, "For Others", Theme::kGold,
             {{"Hearth Light",
               "A small warmth to pass on. Think of someone you would welcome at your fire, and "
               "keep them company for a while.\n\nYou will find it in Activations, under Ruby."},
              {"Violet Lantern",
               "For someone far away. Picture where they are at this hour, and hang a light in "
               "the branches for them.\n\nYou will find it in Activations, under Amethyst."},
              {"White Lotus",
               "A quiet thank-you. Remember one kind thing that someone did, and stay with it "
               "while the petals open.\n\nYou will find it in Activations, under Luminescence."}});
  BuildGroup(panel.list, "For Yourself", Theme::kTurquoise,
             {{"Sea Glass",
               "The tide takes its time with sharp edges. Choose one thought, and leave it with "
               "the water.\n\nYou will find it in Activations, under Turquoise."}});
}

}  // namespace aurelith
