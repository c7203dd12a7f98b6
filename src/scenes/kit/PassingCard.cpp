#include "scenes/kit/PassingCard.h"

#include "app/widgets/HiddenWhileOut.h"

namespace aurelith {

void PassingCard::SlideFrom(Vec2 offset) const {
  transition._inV2 = card.AnchoredPosition();
  transition._outV2 = transition._inV2 + offset;
  card.SetAnchoredPosition(transition._outV2);
}

void PassingCard::DimView() const {
  transition._imageColor = beside.Area().Add<Image>(kClear);
  transition._imageColorIn = Theme::kDimmer;
  transition._imageColorOut = Theme::kDimmer.WithAlpha(0);
}

PassingCard AddPassingCard(Rect& parent, std::string name) {
  Rect& root = parent.AddChild(std::move(name));
  Rect& content = root.AddChild("Content");
  content.Owner().Hide();
  root.Add<HiddenWhileOut>()._content = content.Owner();

  Button& beside = content.AddChild("Beside").Add<Button>();
  beside.showsFeedback = false;
  Rect& card = Card(content, "Card");

  auto& transition = root.Add<UITransitionHelper>();
  transition._animationRectTransform = card;
  transition._animateInOnEnable = false;
  return {root, transition, beside, card};
}

}  // namespace aurelith
