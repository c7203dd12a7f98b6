#pragma once

#include <string>

#include "app/widgets/UITransitionHelper.h"
#include "scenes/kit/Panels.h"

namespace aurelith {

/// A card that slides in over the view. Nothing of it is drawn or
/// touched while it is away, and what it holds is enabled anew each time it comes.
struct PassingCard {
  Rect& root;  ///< Always shown: the place for the component that drives `transition`.
  UITransitionHelper& transition;
  Rect& card;

  /// Fixes where the card rests, which is where it stands now, and where it waits.
  void SlideFrom(Vec2 offset) const;
  /// Darkens the view behind the card, where a tap then runs `close`.
  void DimView(Action close) const;
};

PassingCard AddPassingCard(Rect& parent, std::string name);

}  // namespace aurelith
