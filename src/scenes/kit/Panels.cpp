/*
 * Assembles the larger pieces that screens are made of: side panels, cards, popups and collapsible
 * groups. These functions create the rects and hand them to the fields of the components that
 * animate them, such as UITransitionHelper, SlidingPopup and GenericUIGroup. Positions are read as
 * they stand at the call, so a rect must be placed before it is made to slide.
 */
#include "scenes/kit/Panels.h"

#include "app/widgets/EmptyListNote.h"
#include "app/widgets/GenericUIGroup.h"
#include "app/widgets/SlidingPopup.h"
#include "app/widgets/UITransitionHelper.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "platform/Culture.h"
#include "scenes/kit/DropDown.h"

namespace aurelith {
namespace {

// The body of a group fits exactly between the paddings: its width plus 2 * 24 = 48.
constexpr float kPanelWidth = GenericUIGroup::kBodyWidth + 2 * Theme::kPadding;
constexpr float kPopupWidth = 470;
/// Far enough below the middle to be off any screen.
constexpr float kPopupTravel = 1400;

}  // namespace

// The present position becomes the shown one. Moving the rect afterwards would not change where it
// slides to.
UITransitionHelper& Sliding(Rect& rect, Vec2 offset) {
  auto& transition = rect.Add<UITransitionHelper>();
  transition._animationRectTransform = rect;
  transition._inV2 = rect.AnchoredPosition();
  transition._outV2 = rect.AnchoredPosition() + offset;
  return transition;
}

Rect& ScrollingColumn(Rect& parent, const StackStyle& style) {
  return Column(parent.AddChild("Scroll View").Add<ScrollView>().Area(), "Content", style);
}

Rect& TitleBar(Rect& parent, const std::string& title, Action close) {
  // The cross reaches into the padding, so that it lines up with the arrows below it.
  Rect& bar = Row(parent, "Title Bar",
                  {.padding = {.left = 4, .right = -12}, .align = Anchor::kLeft, .stretch = false});
  // The title takes all the width that is left, which pushes the cross to the right end.
  Flexible(Label(bar, platform::Culture().ToUpper(title), Theme::kTitle).Area());
  IconButton(bar, "Close", Icons::kClose, WithCloseClick(bar.Owner(), std::move(close)));
  return bar;
}

PanelParts SidePanel(Rect& parent, const std::string& title, Action close) {
  Rect& root = parent.AddChild(title + " Panel").Dock(Anchor::kLeft, kPanelWidth);
  // Two units more than the panel's width, so that its edge does not stay in view.
  Sliding(root, {-kPanelWidth - 2, 0});
  // The left corners lie off the screen.
  root.AddChild("Glass").Fill({.left = -Theme::kPanelRadius}).Add<Image>(Theme::Sheet());

  Rect& column =
      Column(root, "Column",
             {.padding = {Theme::kPadding, Theme::kPadding, Theme::kPadding, Theme::kMargin},
              .spacing = 2 * Theme::kGap});
  TitleBar(column, title, std::move(close));
  Rect& list = ScrollingColumn(column, {.padding = {.bottom = 12}, .spacing = Theme::kGap});
  // The parent of the list is the scroll view. It takes the height that the title bar leaves, and
  // the list scrolls within it.
  Flexible(*list.Parent());
  return {root, column, list};
}

// The note is a sibling of the list inside the scroll view, not a row of it, so it doesn't count
// as content and the list can still be found empty.
void NoteWhileEmpty(Rect& list, std::string text) {
  Text& note = Label(*list.Parent(), std::move(text), Theme::Aligned(Theme::kBody, Anchor::kTop),
                     Theme::kDimText);
  note.Area().Fill({.top = 2 * Theme::kPadding});
  list.Add<EmptyListNote>()._note = note.Owner();
}

Rect& Card(Rect& parent, std::string name, float width) {
  Rect& card = Column(parent, std::move(name),
                      {.padding = Insets::All(Theme::kPadding),
                       .spacing = Theme::kGap,
                       .fitHeight = true,
                       .parentMargin = Theme::kMargin});
  // The height of 0 is only a start: fitHeight sets it from the content.
  card.Place(Anchor::kCentre, {}, {width, 0});
  card.Add<Image>(Theme::Sheet());
  return card;
}

// The popup's colours and its _outV2 are set before the dimmer and the card read them, so both
// start in their hidden state: the dimmer clear, the card 1400 units below the middle.
Rect& PopupCard(SlidingPopup& popup, int sortOrder) {
  Rect& root = Rect::Of(popup.Owner());
  popup._canvas = root.Add<Canvas>(sortOrder);
  popup._bgColorIn = Theme::kDimmer;
  popup._bgColorOut = Theme::kDimmer.WithAlpha(0);
  popup._bgSemiTrans = root.AddChild("Dimmer").Add<Image>(popup._bgColorOut);
  popup._outV2 = {0, -kPopupTravel};

  Rect& card = Card(root, "Card", kPopupWidth);
  card.SetAnchoredPosition(popup._outV2);
  popup._popupHolder = card;
  return card;
}

PopupHeader AddPopupHeader(Rect& card, const std::string& title, Action close) {
  // Keeps the room for the cross, with a title or without.
  Rect& header =
      Column(card, "Header", {.padding = Insets::Symmetric(44, 4), .align = Anchor::kCentre});
  header.Add<LayoutElement>(LayoutHints{.minHeight = 40});
  TextStyle style = Theme::Aligned(Theme::kTitle, Anchor::kCentre);
  style.maxLines = 3;

  // One action serves both the cross and the back key, so either way of closing clicks.
  const Action closing = WithCloseClick(card.Owner(), std::move(close));
  Button& cross = IconButton(card, "Close", Icons::kClose, closing);
  cross.Area().Place(Anchor::kTopRight, {-12, -16}, Vec2{Theme::kTarget});
  // Keeps the cross out of the card's column, which would otherwise give it a row and override its
  // place in the corner.
  cross.Area().Add<LayoutElement>(LayoutHints{.ignore = true});
  // The back key does what the cross does, and only while the cross is offered: a popup that
  // must be answered keeps its place.
  CloseAtBackKey(cross.Owner(), closing);
  return {Label(header, title, style), cross};
}

// Fills in the fields that GenericUIGroup needs to expand and collapse, so it has to run before
// the group is used. The header is added before the mask, and the vertical stack keeps them in
// that order.
GroupParts DressGroup(GenericUIGroup& group, const ImageStyle& face, Color dotColor) {
  Rect& root = Rect::Of(group.Owner());
  root.Add<VerticalStack>();

  Rect& header = Row(root, "Header",
                     {.padding = Insets::Symmetric(18, 0),
                      .spacing = 14,
                      .align = Anchor::kLeft,
                      .stretch = false});
  header.SetSizeDelta({0, Theme::kRowHeight});
  Image& image = header.Add<Image>(face);
  header.Add<Button>(Bind(group, &GenericUIGroup::ExpandCollapse));
  Image& dot = Dot(header, dotColor, 13);
  group._expandCollapseButton = header.Owner();
  group._groupName = Label(header, "", Theme::kHeading);
  Flexible(group._groupName->Area());
  Rect& arrow = header.AddChild("Arrow").SetSizeDelta(Vec2{22});
  arrow.Add<Icon>(Icons::kChevron, Theme::kDimText);
  group._expandCollapseGraphicTransform = arrow;

  // Starts without any size, so the body is clipped away until the mask is given a height.
  group._bodyMask = root.AddChild("Mask").Place(Anchor::kTopLeft, {}, {}).Add<Mask>().Area();
  group._body =
      Column(*group._bodyMask, "Body", {.padding = {.top = 6}, .spacing = 6, .fitHeight = true});
  // The body has its full width and fits its own height, whatever the mask shows of it, so its
  // rows are not squeezed while the group opens.
  group._body->Place(Anchor::kTopLeft, {}, {GenericUIGroup::kBodyWidth, 0});
  return {header, image, dot};
}

}  // namespace aurelith
