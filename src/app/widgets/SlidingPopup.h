#pragma once

#include "app/Engine.h"

namespace engine {
class Canvas;
class Image;
class Rect;
}  // namespace engine

namespace aurelith {

/// A modal popup that slides in over a dimmed background. It hides when its first frame starts.
class SlidingPopup : public Component {
 public:
  Ref<Rect> _popupHolder;
  Vec2 _outV2;  ///< Anchored position of the hidden popup.
  Vec2 _inV2;
  Ref<Image> _bgSemiTrans;
  Color _bgColorIn = kClear;
  Color _bgColorOut = kClear;
  Ref<Canvas> _canvas;

  void Enable();
  virtual void Disable();

  void HidePopup() { AnimateOut(*_popupHolder); }

  /// Replaces a slide out that is running, so the `Disable` at its end never comes.
  void AnimateIn(Rect& rect);
  /// Runs `Disable` when the slide has ended.
  void AnimateOut(Rect& rect);
  void UpdateBGColor(Color color);

  /// Shown, and not on its way out.
  bool IsUp() const { return Owner().IsShown() && !_leaving; }

 private:
  void OnStart() override { Disable(); }

  bool _leaving = false;
};

}  // namespace aurelith
