#pragma once

#include <string>

#include "app/widgets/UITransitionHelper.h"
#include "scenes/kit/Panels.h"

namespace aurelith {

/// A card that slides in over the view and goes again at a tap beside it. Nothing of it is drawn or
/// touched while it is away, and what it holds is enabled anew each time it comes.
struct PassingCard {
  Rect& root;  ///< Always shown: the place for the component that drives `transition`.
  UITransitionHelper& transition;
  Button& beside;  ///< Lies behind the card and fills the screen; give it the closing action.
  Rect& card;

  /// Fixes where the card rests, which is where it stands now, and where it waits.
  void SlideFrom(Vec2 offset) const;
  /// Darkens the view behind the card.
  void DimView() const;
};

PassingCard AddPassingCard(Rect& parent, std::string name);

}  // namespace aurelith
