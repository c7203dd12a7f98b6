#pragma once

#include "app/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Box.h"

namespace engine {
class Rect;
}

namespace aurelith {

/// The panel of the location scan. Its own rectangle is a point that stays on the target; its card
/// hangs above that, or below where there is no room, and never leaves the screen but to slide.
class ScreenSpaceScannerOverlay : public Component {
 public:
  float yOffset = 0;  ///< Pixels above the target.
  Ref<Object> _worldSpaceTarget;
  Ref<Rect> _card;       ///< A child, with its pivot in its middle.
  float _clearance = 0;  ///< Interface units between the target and the card.
  Insets _margins;       ///< Interface units between the card and the edges of the screen.

  /// Down from one screen height above, also when it is shown already.
  void AnimateIn();
  /// Up and away, and then hidden. Does nothing when it is leaving or gone.
  void AnimateOut();

  void UpdateYOffset(float pixels) { yOffset = pixels; }

 private:
  void OnUpdate() override { Follow(); }
  void OnLateUpdate() override;

  void SlideTo(float pixels, TweenOptions options);
  Vec2 TargetPixel() const;
  void Follow();
  void PlaceCard();

  TweenHandle _slide;
  bool _leaving = false;
  float _side = 1;  ///< 1 above the target and -1 below it; between them while it changes sides.
};

}  // namespace aurelith
