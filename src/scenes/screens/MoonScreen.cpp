/*
 * Builds the moon card, with a picture and lines of figures, and the round button that opens it.
 * One MoonPictures object, loaded from the assets folder, serves both the card and the button. The
 * button and the card share one toggle, which refreshes MoonCalc before the card slides in.
 */
#include "app/globe/MoonCalc.h"
#include "app/globe/MoonPictures.h"
#include "app/widgets/UITransitionHelper.h"
#include "app/widgets/WidgetContainer.h"
#include "engine/core/Outside.h"
#include "scenes/kit/DropDown.h"
#include "scenes/kit/Panels.h"
#include "scenes/screens/Screens.h"

namespace aurelith {

namespace {

constexpr float kCardHeight = 236;
constexpr float kMoonSize = 184;
constexpr float kButtonMoonSize = 34;
// The picture reaches from 30 to 30 + 184 = 214, so the text starts 36 units to its right.
constexpr float kTextLeft = 250;
constexpr TextStyle kFigures{
    .size = 17, .align = Anchor::kLeft, .lineSpacing = 1.55f, .wrap = false, .plainOpacity = 0.75f};

Image& MoonImage(Rect& parent, Vec2 anchor, Vec2 position, float size) {
  Image& image = parent.AddChild("Picture").Place(anchor, position, Vec2{size}).Add<Image>();
  // Touches pass through the picture to the button it lies on.
  image.takesTouches = false;
  return image;
}

}  // namespace

void BuildMoon(const Layers& layers) {
  Rect& card = layers.cards.AddChild("Moon Card");
  card.Place(Anchor::kTopRight, {-Theme::kMargin, -kCardTop}, {Theme::kCardWidth, kCardHeight});
  card.Add<Image>(Theme::Sheet());
  auto& widget = card.Add<WidgetContainer>();
  widget.uiTransitionHelper = Sliding(card, kCardTravel);
  widget.uiTransitionHelper->_startOut = true;

  auto& pictures = Object::Create("Moon Pictures")
                       .Add<MoonPictures>(Outside::AssetsFolder() / "maps" / "moon.jpg");
  auto& calc = card.Add<MoonCalc>();
  calc._moonImages = pictures;
  calc._moonImage = MoonImage(card, Anchor::kLeft, {30, 0}, kMoonSize);
  calc._textMesh = Label(card, "", kFigures);
  calc._textMesh->Area().Fill({.left = kTextLeft});

  // The card only slides, so it is enabled anew to bring its figures up to date.
  const Action toggle = Bind(widget, [&widget, &calc] {
    // The state is checked before the toggle changes it, so the figures are refreshed on opening
    // and not on closing.
    if (widget.currentState == SlidingWidget::CurrentState::Hidden) {
      calc.SetEnabled(false);
      calc.SetEnabled(true);
    }
    widget.ShowHideToggle();
  });
  // The whole card is a button: touching it anywhere slides it away again.
  card.Add<Button>(toggle).showsFeedback = false;

  Rect& button = layers.topRight.AddChild("Moon").SetSizeDelta(Vec2{Theme::kTarget});
  // Puts the button ahead of those already in the top right group, whatever the order in which the
  // screens are built.
  button.Owner().SetSiblingIndex(0);
  button.Add<Image>(Theme::Glass(ImageStyle::kRound));
  button.Add<Button>(toggle);
  MoonImage(button, Anchor::kCentre, {}, kButtonMoonSize).sprite.texture = pictures.Chosen();
  CloseAtTouchBeside(layers, card, button.Owner(), widget);
}

}  // namespace aurelith
