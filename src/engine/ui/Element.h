#pragma once

#include <optional>
#include <span>

#include "engine/ui/Rect.h"

namespace engine {

class Painter;

/// How an object is seen on the screen; handed down the tree.
struct Placement {
  Affine toScreen;  ///< From its units, counted from its bottom left corner, to pixels.
  Vec2 size;
  Box clip;  ///< In pixels.
  float opacity = 1;
  float lean = 1;  ///< A scale about its centre that is drawn but does not move the touch area.
};

/// Base of the components that draw, lay out or take touches within their object's `Rect`.
class Element : public Component {
 public:
  /// The rectangle of the same object.
  Rect& Area() const;

  /// Whether a touch stops here. Images and controls take touches; texts and icons let them pass.
  bool takesTouches = false;
  /// How far beyond the rectangle touches are taken.
  Insets touchPadding;

  /// Whether a walk down from the canvas above leaves out this object and all below it.
  virtual bool EndsWalk() const { return false; }

  // ---- Called by the toolkit, while the element is enabled

  /// The size that its content needs, when it has any. `width` counts only vertically.
  virtual std::optional<Extent> MeasureContent(Axis /*axis*/, float /*width*/) { return {}; }
  /// Whether the content decides the size even where the rectangle has one of its own.
  virtual bool FitsContent(Axis /*axis*/) const { return false; }
  /// Sizes a rectangle that hangs on its anchors.
  virtual void Fit(Vec2 /*parentSize*/) {}
  virtual void ArrangeChildren(Vec2 /*size*/) {}
  /// The children that can be seen in a box of its own units; none when it cannot tell.
  virtual std::optional<std::span<Rect* const>> ChildrenIn(const Box& /*view*/) { return {}; }

  /// Changes how this object and everything below it is seen.
  virtual void Affect(Placement& /*placement*/) const {}
  virtual bool ClipsChildren() const { return false; }
  /// Before the children are drawn, and after.
  virtual void Draw(Painter& /*painter*/) {}
  virtual void DrawOver(Painter& /*painter*/) {}

 private:
  mutable Ref<Rect> _area;
};

}  // namespace engine
