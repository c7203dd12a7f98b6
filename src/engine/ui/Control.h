#pragma once

#include "engine/ui/Element.h"

namespace engine {

/// An element that answers touches on its own rectangle and on everything below it that takes
/// touches; the nearest one at or above what was touched gets them. Positions are in pixels.
class Control : public Element {
 public:
  virtual void OnHover(bool /*over*/) {}
  virtual void OnPress(Vec2 /*pixel*/) {}
  /// In every frame in which the finger stays down. `over` says whether it is still on this.
  virtual void OnHold(Vec2 /*pixel*/, bool /*over*/) {}
  /// `tapped` is false when the finger ended elsewhere, was cancelled or began to scroll a list.
  virtual void OnRelease(bool /*tapped*/) {}

 protected:
  Control() { takesTouches = true; }
};

}  // namespace engine
