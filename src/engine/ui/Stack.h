#pragma once

#include <vector>

#include "engine/ui/Element.h"

namespace engine {

/// In interface units.
struct StackStyle {
  Insets padding{};
  float spacing = 0;
  /// Where the children sit when they leave room.
  Vec2 align = Anchor::kTopLeft;
  /// Children take the whole width of a vertical stack, the whole height of a horizontal one.
  bool stretch = true;
  /// All children get the same length along the stack and fill it: a row of buttons.
  bool equal = false;
  /// The stack sizes its own rectangle to its children.
  bool fitWidth = false;
  bool fitHeight = false;
  /// Limits to a fitted size: outright, and the parent's size less this margin on every side.
  Vec2 maxSize{kUnbounded, kUnbounded};
  std::optional<float> parentMargin{};
};

/// Puts its shown children one after another, sized as `Rect` describes. When room is short, those
/// that can give way do: a text gets narrower and wraps, a scroll view gets lower.
class Stack : public Element {
 public:
  const StackStyle& Style() const { return _style; }
  void SetStyle(const StackStyle& style);

 protected:
  Stack(Axis axis, const StackStyle& style) : _axis(axis), _style(style) {}

 private:
  std::optional<Extent> MeasureContent(Axis axis, float width) override;
  bool FitsContent(Axis axis) const override;
  void Fit(Vec2 parentSize) override;
  void ArrangeChildren(Vec2 size) override;
  std::optional<std::span<Rect* const>> ChildrenIn(const Box& view) override;

  std::vector<Rect*> Members();
  float Gaps(std::size_t memberCount) const;
  /// The members' sizes along `axis` within `room`; vertically they depend on `widths`.
  std::vector<float> Sizes(std::span<Rect* const> members, Axis axis, float room,
                           std::span<const float> widths = {}) const;

  Axis _axis;
  StackStyle _style;
  Vec2 _size;
  bool _childrenAreInOrder = false;
};

/// From the top down.
class VerticalStack final : public Stack {
 public:
  explicit VerticalStack(const StackStyle& style = {}) : Stack(kVertical, style) {}
};

/// From left to right.
class HorizontalStack final : public Stack {
 public:
  explicit HorizontalStack(const StackStyle& style = {}) : Stack(kHorizontal, style) {}
};

}  // namespace engine
