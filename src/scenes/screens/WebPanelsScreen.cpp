/*
 * Builds two cards with content from the web, a notice in text and a picture of the resonance, and
 * a side bar row to open each. Both builders put a component on the card's root, give it the
 * card's transition, have `Dress` add the frame and the ways to close, and return the component's
 * `Show` as an action. The addresses are read from the current settings once, while the cards are
 * built.
 */
#include "app/Settings.h"
#include "app/feeds/SchumanResonance.h"
#include "app/feeds/SchumannResonanceManager.h"
#include "app/feeds/TextURLFeed.h"
#include "app/widgets/SlidingWidget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "scenes/kit/DropDown.h"
#include "scenes/kit/PassingCard.h"
#include "scenes/screens/Screens.h"

namespace aurelith {
namespace {

/// Far enough below the middle to be off any screen.
constexpr Vec2 kTravel{0, -1400};
/// On a screen with room for it.
constexpr float kWidestPicture = 900;

void Dress(const PassingCard& parts, const std::string& title, const Action& close) {
  // The dimmed view, the back key and the title bar all run the same `close`, so the component
  // hears of it whichever way the user takes.
  parts.SlideFrom(kTravel);
  parts.DimView(close);
  CloseAtBackKey(parts.card.Owner(), close);
  parts.card.Owner().Need<VerticalStack>().SetStyle({.padding = {20, 12, 20, 20},
                                                     .spacing = 4,
                                                     .fitWidth = true,
                                                     .fitHeight = true,
                                                     .parentMargin = Theme::kMargin});
  TitleBar(parts.card, title, close);
}

/// Returns the action that opens it.
Action BuildTextPanel(Rect& layer) {
  const PassingCard parts = AddPassingCard(layer, "Notice Card");
  auto& widget = parts.root.Add<SlidingWidget>();
  widget.uiTransitionHelper = parts.transition;
  Dress(parts, "Notice board", Bind(widget, &SlidingWidget::Hide));

  Rect& page = ScrollingColumn(parts.card, {.padding = Insets::All(4)});
  // The width is set on the parent, since the page itself is what scrolls. The 40 units are the
  // card's padding from `Dress`, 20 on the left and 20 on the right.
  page.Parent()->Add<LayoutElement>(LayoutHints{.preferredWidth = Theme::kCardWidth - 40});
  auto& feed = page.Add<TextURLFeed>();
  feed.URL = CurrentSettings::Get().TextPanelUrl;
  feed._field = Label(page, "Nothing has arrived yet.", Theme::kBody, Theme::kText.WithAlpha(0.9f));
  return Bind(widget, &SlidingWidget::Show);
}

/// Returns the action that opens it. The layout sizes the frame, in units and so for every screen.
Action BuildResonancePanel(Rect& layer) {
  const PassingCard parts = AddPassingCard(layer, "Resonance Card");
  auto& manager = parts.root.Add<SchumannResonanceManager>();
  manager.uITransitionHelper = parts.transition;
  Dress(parts, "Earth resonance", Bind(manager, &SchumannResonanceManager::Hide));

  Rect& frame = Column(parts.card, "Frame", {.padding = Insets::All(1), .align = Anchor::kCentre});
  // The minimum height keeps the frame open for the note while there is no picture to give it a
  // size.
  frame.Add<LayoutElement>(LayoutHints{.minHeight = 200, .preferredWidth = kWidestPicture});
  auto& resonance = frame.Add<SchumanResonance>();
  resonance.URL = CurrentSettings::Get().ImagePanelUrl;
  resonance._bg = frame.Add<Image>(Theme::Raised());

  // The picture covers this when it comes.
  Label(frame, "No picture yet", Theme::Aligned(Theme::kRow, Anchor::kCentre), Theme::kDimText)
      .Area()
      .Add<LayoutElement>(LayoutHints{.ignore = true});
  // Added after the note so as to lie over it, and clear at first so that the note shows through.
  // The radius is one less than a row's, to go with the frame's padding of 1.
  resonance._image = frame.AddChild("Picture").Add<Image>(
      ImageStyle{.radius = Theme::kRowRadius - 1, .keepAspect = true}, kClear);
  return Bind(manager, &SchumannResonanceManager::Show);
}

}  // namespace

void BuildWebPanels(const Sidebar& sidebar) {
  Rect& layer = Rect::Of(Object::Create("Web Panels")).Add<Canvas>(kSidebarOrder).Area();
  // The row closes the side bar before it shows the card, which shares the bar's canvas order.
  sidebar.AddRow(sidebar.explore, Icons::kWave, "Earth resonance", BuildResonancePanel(layer));
  sidebar.AddRow(sidebar.explore, Icons::kPin, "Notice board", BuildTextPanel(layer));
}

}  // namespace aurelith
