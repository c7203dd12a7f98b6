/*
 * Walks a tree of rectangles from a canvas down, passing each one a placement made from its
 * parent's: transform, size, clip and opacity. `Visit` lets the elements adjust it, drops what
 * cannot be seen, and calls `Enter`, the children and `Leave` in that order.
 */
#include "engine/ui/Walker.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

void Walker::Walk(Canvas& canvas) {
  const float scale = Screen::UnitScale();
  Placement around{{{scale, 0}, {0, scale}}, Screen::Size() / scale, {{}, Screen::Size()}};
  const Rect* parent = canvas.Area().Parent();
  if (parent) {
    around.toScreen = parent->ToScreen();
    around.size = parent->Size();
  }
  // `Visit` multiplies in only the opacities from the canvas down, so those above it are gathered
  // here.
  for (; parent; parent = parent->Parent()) around.opacity *= parent->opacity;
  Visit(canvas.Area(), around);
}

void Walker::Visit(Rect& rect, const Placement& parent) {
  Placement here{parent.toScreen * rect.ToParent(rect.BoxIn(parent.size)), rect.SizeIn(parent.size),
                 parent.clip, parent.opacity * rect.opacity};
  for (const Element* element : rect.Elements()) {
    if (element->IsEnabled()) element->Affect(here);
  }
  if (_leans && here.lean != 1) {
    // Keeps the centre in place: a width of 200 at a lean of 0.9 is moved in by 10 on each side.
    const Vec2 shift = here.size * (1 - here.lean) / 2.0f;
    here.toScreen = here.toScreen * Affine{{here.lean, 0}, {0, here.lean}, shift};
  }
  // Also turns away infinite and NaN transforms; `VisitChildren` needs one that can be inverted.
  if (!std::isnormal(here.toScreen.Determinant()) || !Wants(here)) return;

  for (Element* element : rect.Elements()) {
    if (element->IsEnabled()) Enter(*element, here);
  }
  VisitChildren(rect, here);
  for (Element* element : rect.Elements()) {
    if (element->IsEnabled()) Leave(*element, here);
  }
}

// The placement is a copy, so the narrower clip reaches the children but not `Leave`.
void Walker::VisitChildren(Rect& rect, Placement placement) {
  std::span<Rect* const> children = rect.Children();
  if (children.empty()) return;
  for (const Element* element : rect.Elements()) {
    if (!element->IsEnabled() || !element->ClipsChildren()) continue;
    placement.clip = placement.clip.Within(placement.toScreen(Box{{}, placement.size}));
  }
  if (placement.clip.IsEmpty()) return;

  const Box view = placement.toScreen.Inverse()(placement.clip);
  for (Element* element : rect.Elements()) {
    // An element without an answer leaves the list as it was; with several answers, the last one
    // counts.
    if (element->IsEnabled()) children = element->ChildrenIn(view).value_or(children);
  }
  for (Rect* child : children) {
    const auto elements = child->Elements();
    const auto ends = [](const Element* element) { return element->EndsWalk(); };
    if (std::none_of(elements.begin(), elements.end(), ends)) Visit(*child, placement);
  }
}

}  // namespace engine
