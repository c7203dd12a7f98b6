#pragma once

#include "app/Engine.h"

namespace engine {
class Image;
class Rect;
}  // namespace engine

namespace aurelith {

/// Slides a panel between its hidden and its shown place, and fades a background along with it.
class UITransitionHelper : public Component {
 public:
  Ref<Rect> _animationRectTransform;
  Vec2 _outV2;             ///< Anchored position of the hidden panel.
  Vec2 _inV2;              ///< Of the shown one; others may change it between slides.
  Ref<Image> _imageColor;  ///< Optional.
  Color _imageColorIn = kClear;
  Color _imageColorOut = kClear;
  /// The panel begins at its hidden place, and its first enabling does not slide it in.
  bool _startOut = false;
  bool _animateInOnEnable = true;

  /// Slides in from the hidden place. `onComplete` runs unless another slide replaces this one.
  void AnimateIn(Action onComplete = {});
  /// Slides to `_inV2` from where it stands.
  void AnimateToIn(Action onComplete = {});
  void AnimateOut(Action onComplete = {});

  void UpdateBGColor(Color color);

 private:
  void OnEnable() override;
  void OnStart() override;
};

}  // namespace aurelith
