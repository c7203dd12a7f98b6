/*
 * Builds a card that waits out of place until its transition brings it in, with its contents
 * hidden at first.
 */
#include "scenes/kit/PassingCard.h"

#include "app/widgets/HiddenWhileOut.h"

namespace aurelith {

void PassingCard::SlideFrom(Vec2 offset) const {
  // Read before the card is moved, so place the card first; a second call would take the waiting
  // place for the resting one.
  transition._inV2 = card.AnchoredPosition();
  transition._outV2 = transition._inV2 + offset;
  card.SetAnchoredPosition(transition._outV2);
}

void PassingCard::DimView(Action close) const {
  Rect& beside = card.Parent()->AddChild("Beside");
  // First among its siblings, so it lies behind the card and gets the taps beside it.
  beside.Owner().SetSiblingIndex(0);
  beside.Add<Button>(WithCloseClick(root.Owner(), std::move(close))).showsFeedback = false;
  transition._imageColor = beside.Add<Image>(kClear);
  transition._imageColorIn = Theme::kDimmer;
  transition._imageColorOut = Theme::kDimmer.WithAlpha(0);
}

PassingCard AddPassingCard(Rect& parent, std::string name) {
  Rect& root = parent.AddChild(std::move(name));
  Rect& content = root.AddChild("Content");
  content.Owner().Hide();
  root.Add<HiddenWhileOut>()._content = content.Owner();

  Rect& card = Card(content, "Card");

  auto& transition = root.Add<UITransitionHelper>();
  transition._animationRectTransform = card;
  transition._animateInOnEnable = false;
  return {root, transition, card};
}

}  // namespace aurelith
