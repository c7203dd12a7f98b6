#pragma once

#include <memory>
#include <vector>

#include "engine/core/Service.h"
#include "engine/ui/Canvas.h"

namespace engine {

struct DrawList2D;

/// Runs the canvases: their events, their layout and what they draw. Nothing here needs GL.
class Interface : public Service<Interface> {
 public:
  Interface();
  ~Interface();

  /// Every object with an element that takes a touch at that pixel, topmost first.
  static std::vector<Object*> HitsAt(Vec2 pixel);
  /// Whether the topmost of those is, or lies in, a scroll view.
  static bool ScrollsAt(Vec2 pixel);

  /// Hands this frame's touches, wheel and keys to the controls, and a press of the back key to the
  /// topmost `BackKeyCloser` that is open.
  void HandleEvents();
  /// Lays out what has changed.
  static void Layout();
  /// Fills the two draw lists anew.
  void Paint();
  const DrawList2D& Drawing(Canvas::Stage stage) const;

 private:
  struct Parts;
  std::unique_ptr<Parts> _parts;
};

}  // namespace engine
