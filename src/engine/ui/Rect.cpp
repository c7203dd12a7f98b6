/*
 * Works out where a rectangle lies, from its anchors or from the slot that its parent's layout
 * gave it, and keeps the layout of the tree up to date. Changes call `InvalidateLayout`, which
 * clears the cached results from here up to the root. `RebuildLayout` then starts at the root and
 * arranges downwards, skipping branches whose size and content are unchanged. Lists of children,
 * elements and hints are gathered on first use after the tree has changed.
 */
#include "engine/ui/Rect.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/ui/LayoutElement.h"

namespace engine {
namespace {

constexpr LayoutHints kNoHints;

Affine UnitsToPixels() { return {{Screen::UnitScale(), 0}, {0, Screen::UnitScale()}}; }

}  // namespace

Rect& Rect::Of(Object& object) {
  Rect* rect = object.Get<Rect>();
  return rect ? *rect : object.Add<Rect>();
}

Rect* Rect::Parent() const {
  // Only a rectangle that was found is kept; after a miss the search is repeated, so one added to
  // the parent later is noticed.
  if (!_parent && Owner().Parent()) _parent = Owner().Parent()->Get<Rect>();
  return _parent.Get();
}

// ---- Placing

Rect& Rect::Fill(const Insets& insets) {
  // Makes up for the pivot. With 10 on the left, 30 on the right and a pivot of 0.5 the position
  // is 10 - 20 = -10; in a parent of 200 the width is 160 and the left edge 100 - 10 - 80 = 10.
  _position = Vec2{insets.left, insets.bottom} - insets.Total() * _pivot;
  return SetAnchors({0, 0}, {1, 1}).SetSizeDelta(-insets.Total());
}

Rect& Rect::Place(Vec2 anchor, Vec2 position, Vec2 size) {
  _position = position;
  return SetAnchors(anchor, anchor).SetPivot(anchor).SetSizeDelta(size);
}

Rect& Rect::Dock(Vec2 edge, float thickness, const Insets& insets) {
  // The pivot goes first because `Fill` reads it. With a pivot of 1 across, the position comes to
  // minus the inset of that edge, and the opposite inset cancels out.
  SetPivot(edge).Fill(insets);
  const Axis across = edge.x == Anchor::kCentre.x ? kVertical : kHorizontal;
  _anchorMin[across] = _anchorMax[across] = edge[across];
  _sizeDelta[across] = thickness;
  // The anchors and the size were written directly, past the setters that would report it.
  InvalidateLayout();
  return *this;
}

Rect& Rect::SetAnchors(Vec2 min, Vec2 max) {
  _anchorMin = min;
  _anchorMax = max;
  InvalidateLayout();
  return *this;
}

Rect& Rect::SetPivot(Vec2 pivot) {
  _pivot = pivot;
  return *this;
}

Rect& Rect::SetSizeDelta(Vec2 size) {
  // Setting the same size again costs no layout.
  if (std::exchange(_sizeDelta, size) != size) InvalidateLayout();
  return *this;
}

Rect& Rect::SetSize(Axis axis, float length) {
  Vec2 delta = _sizeDelta;
  // In a slot the anchors do not count. Otherwise their span is taken off: 150 in a parent of 200
  // with anchors at 0 and 1 gives -50.
  delta[axis] = _slot ? length : length - (ParentSize() * (_anchorMax - _anchorMin))[axis];
  return SetSizeDelta(delta);
}

// ---- Where it ends up

Vec2 Rect::ParentSize() const {
  const Rect* parent = Parent();
  return parent ? parent->Size() : Screen::Size() / Screen::UnitScale();
}

Vec2 Rect::Size() const { return _slot ? _slot->size : SizeIn(ParentSize()); }

Vec2 Rect::SizeIn(Vec2 parentSize) const {
  if (_slot) return _slot->size;
  return glm::max(parentSize * (_anchorMax - _anchorMin) + _sizeDelta, Vec2{0});
}

Box Rect::BoxIn(Vec2 parentSize) const {
  const Vec2 size = SizeIn(parentSize);
  // A slot is measured down from the top: in a parent 100 high, a height of 30 that starts 10 down
  // has its bottom at 60.
  const Vec2 min =
      _slot ? Vec2{_slot->topLeft.x, parentSize.y - _slot->topLeft.y - size.y}
            : parentSize * glm::mix(_anchorMin, _anchorMax, _pivot) + _position - size * _pivot;
  return {min, min + size};
}

Vec2 Rect::LocalPosition() const {
  const Vec2 parentSize = ParentSize();
  const Vec2 parentPivot = Parent() ? Parent()->_pivot : Anchor::kCentre;
  const Box box = BoxIn(parentSize);
  return box.min + box.Size() * _pivot - parentSize * parentPivot;
}

// Adds the difference, so the anchors and the pivot stay as they are.
void Rect::SetLocalPosition(Vec2 position) { _position += position - LocalPosition(); }

void Rect::PlaceAtPixel(Vec2 pixel) {
  const Affine parentToScreen = Parent() ? Parent()->ToScreen() : UnitsToPixels();
  if (parentToScreen.Determinant() == 0) return;
  const Box box = BoxIn(ParentSize());
  _position += parentToScreen.Inverse()(pixel) - (box.min + box.Size() * _pivot);
}

Affine Rect::ToParent(const Box& box) const {
  const Quat& rotation = Owner().LocalRotation();
  const Vec2 scale = Owner().LocalScale();
  if (rotation == Quat{} && scale == Vec2{1}) return {.origin = box.min};

  Affine turned{Vec2{rotation * kRight} * scale.x, Vec2{rotation * kUp} * scale.y};
  const Vec2 pivot = box.Size() * _pivot;
  // Chosen so that the pivot lands where it would without turning or scaling.
  turned.origin = box.min + pivot - turned(pivot);
  return turned;
}

Affine Rect::ToScreen() const {
  return (Parent() ? Parent()->ToScreen() : UnitsToPixels()) * ToParent(BoxIn(ParentSize()));
}

// ---- The tree

void Rect::OnTreeChanged() {
  _listsAreStale = true;
  if (_parent && &_parent->Owner() != Owner().Parent()) {
    _parent = nullptr;
    // The slot came from the old parent and means nothing under a new one.
    _slot.reset();
  }
  // Comes after the old parent is dropped, so that it climbs through the new one.
  InvalidateLayout();
}

void Rect::RefreshLists() {
  if (!_listsAreStale) return;
  _children.clear();
  for (Object* child : Owner().Children()) {
    if (child->IsShown()) _children.push_back(&Of(*child));
  }
  _elements = Owner().GetAll<Element>();
  const auto* layout = Owner().Get<LayoutElement>();
  // A disabled `LayoutElement` counts as none. The pointer leads into the element, so new hints
  // are seen without another refresh.
  _hints = layout && layout->IsEnabled() ? &layout->Hints() : &kNoHints;
  _listsAreStale = false;
}

std::span<Rect* const> Rect::Children() {
  RefreshLists();
  return _children;
}

std::span<Element* const> Rect::Elements() {
  RefreshLists();
  return _elements;
}

const LayoutHints& Rect::Hints() {
  RefreshLists();
  return *_hints;
}

// ---- Layout

void Rect::InvalidateLayout() {
  for (Rect* rect = this; rect; rect = rect->Parent()) {
    rect->_measured = {};
    rect->_arrangedSize.reset();
  }
}

Extent Rect::Measure(Axis axis, float width) {
  // One height is kept, for the last width asked about, since wrapped text changes its height with
  // the width.
  if (axis == kVertical && std::exchange(_measuredAtWidth, width) != width) _measured[axis].reset();
  if (!_measured[axis]) _measured[axis] = MeasureAfresh(axis, width);
  return *_measured[axis];
}

Extent Rect::MeasureAfresh(Axis axis, float width) {
  const LayoutHints& hints = Hints();
  const float least = axis == kVertical ? hints.minHeight : 0;
  if (const auto preferred = axis == kHorizontal ? hints.preferredWidth : hints.preferredHeight) {
    // A minimum of 40 with a preferred 60 gives 40 to 60. Without a minimum it is 60 to 60, which
    // cannot shrink.
    return {least > 0 ? least : *preferred, std::max(least, *preferred)};
  }

  const float own = _sizeDelta[axis];
  Extent extent{own, own};
  for (Element* element : Elements()) {
    // A size of its own wins over the content, except for elements that fit themselves to it.
    if (!element->IsEnabled() || (own > 0 && !element->FitsContent(axis))) continue;
    // Of several elements that answer, the last one counts.
    extent = element->MeasureContent(axis, width).value_or(extent);
  }
  return {std::max(least, extent.min), std::max(least, extent.preferred)};
}

void Rect::RebuildLayout() {
  // Ancestors go first, because they decide the size and slot that this one is arranged with.
  if (Rect* parent = Parent()) parent->RebuildLayout();
  Arrange(ParentSize());
}

void Rect::Arrange(Vec2 parentSize) {
  // Done before the size is read, so that a size set while fitting counts in this pass. In a slot
  // the parent decides instead.
  if (!_slot) {
    for (Element* element : Elements()) {
      if (element->IsEnabled()) element->Fit(parentSize);
    }
  }
  const Vec2 size = SizeIn(parentSize);
  if (_arrangedSize == size) return;

  // Children that no element puts in a slot this time fall back to their anchors.
  for (Rect* child : Children()) child->_slot.reset();
  for (Element* element : Elements()) {
    if (element->IsEnabled()) element->ArrangeChildren(size);
  }
  for (Rect* child : Children()) child->Arrange(size);
  // Set last, because an `InvalidateLayout` from below during the pass would clear it.
  _arrangedSize = size;
}

}  // namespace engine
