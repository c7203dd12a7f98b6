#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Affine.h"

namespace engine {

class Element;
struct LayoutHints;

/// The least and the wanted length of something along one axis.
struct Extent {
  float min = 0;
  float preferred = 0;
};

/// The place of an object in the interface, in interface units with y up. It hangs between two
/// anchors, which are fractions of its parent's rectangle, or of the screen when there is none.
/// A new one fills its parent. The object's local scale and its rotation about z apply about the
/// pivot; the object's local position plays no part.
///
/// A stack or a scroll view places its children itself and ignores their anchors and positions.
/// It gives each the size that its `LayoutElement` asks for, else its `SizeDelta`, and where that
/// is 0, the size that its text or its own stack needs.
class Rect final : public Component {
 public:
  /// The object's rectangle, which is added when it has none.
  static Rect& Of(Object& object);

  /// A new child object with a rectangle.
  Rect& AddChild(std::string name) { return Owner().AddChild(std::move(name)).Add<Rect>(); }

  /// Adds a component to the same object.
  template <class T, class... Args>
  T& Add(Args&&... arguments) {
    return Owner().Add<T>(std::forward<Args>(arguments)...);
  }

  /// Null when the parent object has no rectangle.
  Rect* Parent() const;

  /// Fades everything that is drawn on this object and below it. Touches are not affected.
  float opacity = 1;

  // ---- Placing in one call

  /// Stretches over the parent, less the insets.
  Rect& Fill(const Insets& insets = {});
  /// Pins its own `anchor` point at `position` from the same point of the parent. That point
  /// becomes the pivot too, so something that turns is best a child that fills this.
  Rect& Place(Vec2 anchor, Vec2 position, Vec2 size);
  /// Lies along one edge of the parent (`Anchor::kTop`, `kBottom`, `kLeft` or `kRight`), that many
  /// units thick. The inset of the opposite edge is not used.
  Rect& Dock(Vec2 edge, float thickness, const Insets& insets = {});

  // ---- Anchors

  Rect& SetAnchors(Vec2 min, Vec2 max);
  Rect& SetPivot(Vec2 pivot);

  /// Of the pivot, from the matching point between the anchors. Moving costs no layout.
  Vec2 AnchoredPosition() const { return _position; }
  void SetAnchoredPosition(Vec2 position) { _position = position; }

  /// The size beyond the span of the anchors: the whole size where they coincide.
  Vec2 SizeDelta() const { return _sizeDelta; }
  Rect& SetSizeDelta(Vec2 size);

  // ---- Where it ends up

  /// What stacks and texts decide is as of the last layout; see `RebuildLayout`.
  Vec2 Size() const;
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  /// Sets the actual size and keeps the anchors.
  Rect& SetSize(Axis axis, float length);
  Rect& SetWidth(float width) { return SetSize(kHorizontal, width); }
  Rect& SetHeight(float height) { return SetSize(kVertical, height); }

  /// Of the pivot, from the parent's pivot.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);

  /// Moves the pivot to a pixel of the screen.
  void PlaceAtPixel(Vec2 pixel);
  /// From its own units, counted from its bottom left corner, to pixels.
  Affine ToScreen() const;
  /// In pixels, whether or not a mask hides it.
  Box ScreenBounds() const { return ToScreen()(Box{{}, Size()}); }

  /// Lays out at once what has changed here and around, shown or not. Otherwise that happens once
  /// a frame, before drawing.
  void RebuildLayout();

  // ---- For the elements that lay out and draw

  /// Says that the size which this wants may have changed.
  void InvalidateLayout();

  /// The shown children, in drawing order. Valid until the tree changes.
  std::span<Rect* const> Children();
  /// The elements on this object, enabled or not. Valid until the tree changes.
  std::span<Element* const> Elements();
  /// Those of its `LayoutElement`, or the defaults.
  const LayoutHints& Hints();

  /// The size that this asks of a stack. `width` is what it will have; it counts only vertically.
  Extent Measure(Axis axis, float width);
  /// Takes the rectangle off its anchors. `topLeft` is measured right and down from the parent's.
  void PutInSlot(Vec2 topLeft, Vec2 size) { _slot = Slot{topLeft, size}; }

  Vec2 SizeIn(Vec2 parentSize) const;
  /// From the bottom left corner of a parent of that size, before scale and rotation.
  Box BoxIn(Vec2 parentSize) const;
  /// From its own units to its parent's, when it lies at `box`.
  Affine ToParent(const Box& box) const;

 private:
  struct Slot {
    Vec2 topLeft;
    Vec2 size;
  };

  void OnTreeChanged() override;

  Vec2 ParentSize() const;
  void RefreshLists();
  Extent MeasureAfresh(Axis axis, float width);
  void Arrange(Vec2 parentSize);

  Vec2 _anchorMin{0, 0};
  Vec2 _anchorMax{1, 1};
  Vec2 _pivot = Anchor::kCentre;
  Vec2 _position;
  Vec2 _sizeDelta;
  std::optional<Slot> _slot;

  mutable Ref<Rect> _parent;
  std::vector<Rect*> _children;
  std::vector<Element*> _elements;
  const LayoutHints* _hints = nullptr;
  bool _listsAreStale = true;

  std::array<std::optional<Extent>, 2> _measured;
  float _measuredAtWidth = 0;
  std::optional<Vec2> _arrangedSize;  ///< None while something here or below has changed.
};

}  // namespace engine
