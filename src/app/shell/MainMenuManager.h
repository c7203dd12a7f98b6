#pragma once

#include "app/Engine.h"

namespace engine {
class Rect;
}

namespace aurelith {

/// The main menu, which stands expanded, collapsed to its tab, or closed and out of view.
class MainMenuManager : public Single<MainMenuManager> {
 public:
  Ref<Rect> _slideContainer;
  Vec3 _inV3;     ///< Anchored position when expanded.
  Vec3 _outV3;    ///< When collapsed.
  Vec3 _closeV3;  ///< When closed.
  Ref<Object> _showButton;
  Ref<Object> _hideButton;

  // Expand and collapse. Both are ignored while either of them is under way.
  void SlideIn() { SlideTo(true); }
  void SlideOut() { SlideTo(false); }

  /// Brings the menu into view from its closed place.
  void Open();
  /// Takes an expanded menu out of view. A collapsed one keeps its tab.
  void Close();

 private:
  void OnCreate() override;

  void SlideTo(bool expanded);
  void ShowControlFor(bool expanded);
  void SlidingIn() { ShowControlFor(true); }
  void SlidingOut() { ShowControlFor(false); }
  void DoneAnimating() { _animating = false; }
  void SetClose();

  bool _animating = false;
  bool _isOpen = false;
};

}  // namespace aurelith
