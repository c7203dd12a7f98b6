/*
 * Builds the messages card, with its feed of rows, and the round button that opens it and carries
 * a badge with the count. NotificationManager is the shared source: when its messages have loaded,
 * its callback fills the feed, updates the badge and shows or hides the note for an empty feed. A
 * WidgetContainer slides the card, and the button and a touch beside the card both work through
 * it.
 */
#include "app/feeds/MessageSmall.h"
#include "app/feeds/NotificationManager.h"
#include "app/feeds/NotificationRSS.h"
#include "app/widgets/WidgetContainer.h"
#include "engine/ui/LayoutElement.h"
#include "scenes/kit/DropDown.h"
#include "scenes/kit/PassingCard.h"
#include "scenes/screens/Screens.h"

namespace aurelith {
namespace {

/// With three rows of this height, the card ends above the menu's tab.
constexpr float kMessageHeight = 96;
constexpr float kInset = 10;

constexpr TextStyle kRowText{
    .size = 18, .lineSpacing = 1.38f, .maxLines = 4, .plainOpacity = 0.55f};
constexpr TextStyle kBadgeText{
    .size = 14, .weight = FontWeight::Bold, .align = Anchor::kCentre, .wrap = false};

/// Everything hangs on the button, so a row without a message takes no room.
void BuildMessageRow(Object& object) {
  Rect& root = Rect::Of(object).Add<VerticalStack>().Area();
  auto& row = root.Add<MessageSmall>();
  row._color = {Theme::kRaised, Theme::kRaised.WithAlpha(0.035f)};

  // The gap between rows is padding inside the button, and the list itself has no spacing. A row
  // whose button is hidden therefore leaves no gap behind.
  Rect& button = Column(root, "Button", {.padding = {.bottom = Theme::kGap}});
  row._button = button.Owner();
  // The right padding keeps the text clear of the dot, which covers the strip from 16 to 28 units
  // from the edge; 34 leaves 6 between them.
  Rect& face = Column(button, "Face", {.padding = {16, 10, 34, 10}, .align = Anchor::kLeft});
  // A lower limit only: a message that needs more room makes its row taller.
  face.Add<LayoutElement>(LayoutHints{.minHeight = kMessageHeight});
  row._bg = face.Add<Image>(ImageStyle{.radius = Theme::kRowRadius});
  face.Add<Button>(WithOpenClick(object, Bind(row, &MessageSmall::ShowMessage)));
  row._textMeshPro = Label(face, "", kRowText);

  Image& dot = Dot(face, Theme::kAccent, 12);
  dot.Area().Place(Anchor::kTopRight, {-16, -18}, Vec2{12});
  // Without this the column would lay the dot out below the text and override its place in the
  // corner.
  dot.Area().Add<LayoutElement>(LayoutHints{.ignore = true});
  row._notificationIcon = dot;
}

void BuildBadge(Rect& button, NotificationManager& messages) {
  constexpr float kSize = 24;
  Rect& badge = Dot(button, Theme::kRuby, kSize).Area();
  // The badge juts 4 units out over the button's top right corner.
  badge.Place(Anchor::kTopRight, {4, 4}, Vec2{kSize}).Owner().SetName("Badge");
  messages._notificationCounter = badge.Owner();
  messages._notificationCount = Label(badge, "", kBadgeText, kWhite);
}

void BuildFeed(Rect& card, NotificationManager& messages) {
  Text& note =
      Label(card, "No messages yet", Theme::Aligned(Theme::kRow, Anchor::kCentre), Theme::kDimText);
  note.Area().SetSizeDelta({0, 80});

  auto& feed = card.Add<NotificationRSS>();
  feed._smallMessageBase = {"Message", &BuildMessageRow};
  feed._feedRoot = Column(card, "Rows", {}).Owner();

  Event<>& loaded = messages._messagesLoadedCallback;
  loaded.Add(Bind(feed, &NotificationRSS::LoadMessages));
  loaded.Add(Bind(messages, &NotificationManager::UpdateNotificationCounter));
  // The note is visible from the start and is judged anew after each load: it stays as long as
  // there is no first message.
  loaded.Add(Bind(note, [&note] { note.Owner().SetShown(!NotificationManager::GetMessage(0)); }));
}

}  // namespace

void BuildMessages(const Layers& layers) {
  NotificationManager& messages = NotificationManager::Instance();
  const PassingCard parts = AddPassingCard(layers.cards, "Messages Card");
  auto& widget = parts.root.Add<WidgetContainer>();
  widget.uiTransitionHelper = parts.transition;
  const Action toggle = Bind(widget, &WidgetContainer::ShowHideToggle);

  Rect& card =
      parts.card.Place(Anchor::kTopLeft, {Theme::kMargin, -kCardTop}, {Theme::kCardWidth, 0});
  // The last row brings its own gap, so the card's bottom padding is smaller by that much and the
  // visible margin comes to 10 on each side.
  card.Owner().Need<VerticalStack>().SetStyle(
      {.padding = {kInset, kInset, kInset, kInset - Theme::kGap}, .fitHeight = true});
  parts.SlideFrom(kCardTravel);
  BuildFeed(card, messages);

  Button& button = RoundButton(layers.topLeft, "Messages Button", Icons::kEnvelope, toggle);
  BuildBadge(button.Area(), messages);
  CloseAtTouchBeside(layers, card, button.Owner(), widget);
}

}  // namespace aurelith
