/*
 * Builds the media bar at the bottom of the screen and the box that shows the user's intention.
 * Both are given a sliding transition and neither slides in merely by being enabled, so their
 * managers decide when they appear. The bar's buttons call MediaPlayerManager, which also keeps
 * references to them and to the label of the stop button; IntentionManager gets the text field and
 * the names of its prompts.
 */
#include "app/catalogue/IntentionManager.h"
#include "app/playback/MediaPlayerManager.h"
#include "app/widgets/UITransitionHelper.h"
#include "engine/ui/InputField.h"
#include "scenes/kit/Panels.h"
#include "scenes/screens/Screens.h"

namespace aurelith {
namespace {

constexpr float kBarHeight = 84;
/// All of a phone held upright; on a wider screen the scene goes on beside it.
constexpr float kBarWidth = 540;
// Leaves 16 units free on either side: 540 - 32 = 508.
constexpr float kButtonsWidth = kBarWidth - 32;
constexpr Vec2 kIntentionSize{440, 66};

/// A pill with the activation's name, which stops it.
void BuildStopButton(Rect& row, MediaPlayerManager& player) {
  // The pill is the flexible part of the row, so it takes the width that the icon buttons leave.
  Rect& pill =
      Flexible(Row(row, "Stop", {.padding = Insets::Symmetric(Theme::kMargin, 0), .spacing = 12}));
  ImageStyle face = Theme::Tinted(Theme::kAccent);
  face.radius = ImageStyle::kRound;
  face.border.a = 0.85f;
  pill.Add<Image>(face);
  pill.Add<Button>(Bind(player, &MediaPlayerManager::Close));
  pill.AddChild("Icon")
      .SetSizeDelta(Vec2{Theme::kIconSize})
      .Add<Icon>(Icons::kStop, Theme::kAccent);

  // A long activation name may shrink from the row size down to the small size.
  TextStyle name = Theme::kRow;
  name.minSize = Theme::kSmall.size;
  player.StopButtonText = Label(pill, "", name);
  Flexible(player.StopButtonText->Area());
  player._stopButton = pill.Owner();
}

void BuildBar(Rect& hud) {
  Rect& bar = hud.AddChild("Media Bar").Place(Anchor::kBottom, {}, {kBarWidth, kBarHeight});
  auto& player = bar.Add<MediaPlayerManager>();
  // The offset is the bar's height and 2 units more, -86 in all, which puts the whole bar below
  // the screen when it is out.
  Sliding(bar, {0, -kBarHeight - 2})._animateInOnEnable = false;
  // The lower corners lie off the screen.
  bar.AddChild("Glass").Fill({.bottom = -Theme::kPanelRadius}).Add<Image>(Theme::Glass());

  Rect& row = Row(bar, "Buttons").Place(Anchor::kCentre, {}, {kButtonsWidth, Theme::kTarget});
  // Takes any of the player's methods and returns the button's object, the form in which the
  // player keeps it. The row places its children in the order they are made, so the order of the
  // calls below is the order on the screen.
  const auto button = [&](const char* name, const IconShape& icon, auto press) -> Object& {
    return IconButton(row, name, icon, Bind(player, press), Theme::kText).Owner();
  };
  player._previousTrack = button("Previous", Icons::kPrevious, &MediaPlayerManager::PlayPrevious);
  BuildStopButton(row, player);
  player._informationButton =
      button("Information", Icons::kInformation, &MediaPlayerManager::ShowInformation);
  player._nextTrack = button("Next", Icons::kNext, &MediaPlayerManager::PlayNext);
  // Does the same as the wide pill: both are bound to Close.
  player._stopTrack = button("Stop Track", Icons::kStop, &MediaPlayerManager::Close);
}

void BuildIntentionBox(Rect& hud) {
  Rect& box = hud.AddChild("Intention Box");
  // With a height of 66 and an offset of -68, the top of the box lies 2 units below the screen's
  // edge.
  box.Place(Anchor::kBottom, {0, -kIntentionSize.y - 2}, kIntentionSize);
  box.Add<Image>(Theme::Glass(Theme::kRowRadius));
  Label(box, "INTENTION", Theme::Aligned(Theme::kCaption, Anchor::kCentre), Theme::kDimText)
      .Area()
      .Dock(Anchor::kTop, 16, {.top = 10});

  // Of the 66 units of height, 24 above and 4 below are kept free, which leaves 38 for the text.
  auto& field = box.AddChild("Field")
                    .Fill({.top = 24, .bottom = 4})
                    .Add<InputField>(Theme::Aligned(Theme::kBody, Anchor::kCentre));
  field.textColor = Theme::kText;
  field.caretColor = Theme::kAccent;
  // The field serves to show text here; the user cannot type into it.
  field.readOnly = true;

  auto& intention = box.Add<IntentionManager>();
  intention._intentionInputField = field;
  intention._pleaseSetIntention = "Intention_pyramids";
  intention._pleaseSetIntention_frequency = "Intention_frequency";
  intention._pleaseSetIntention_lightPacket = "Intention_lightPacket";
  intention._thankYouForSettingIntention = "Intention_thankYou";
  // It is built off the screen; each prompt chooses where it slides to.
  intention.uITransitionHelper = Sliding(box, {});
  intention.uITransitionHelper->_animateInOnEnable = false;
}

}  // namespace

void BuildMediaBar(const Layers& layers) {
  BuildIntentionBox(layers.hud);
  BuildBar(layers.hud);
}

}  // namespace aurelith
