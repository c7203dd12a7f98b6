/*
 * Turns each frame's input into calls on controls and scroll views. `Begin` picks the list and the
 * control under a new finger, `Hold` decides whether its movement is a scroll, and `End` lets go
 * of both. Once scrolling starts, the control is released without a tap, so one touch never does
 * both. The wheel and hovering are handled afterwards, apart from the followed finger.
 */
#include "engine/ui/TouchRouter.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/ui/Control.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

/// Units that a finger may stray before it scrolls.
constexpr float kDragThreshold = 10;

Object* TopmostAt(Vec2 pixel) {
  const std::vector<Object*> hits = Interface::HitsAt(pixel);
  return hits.empty() ? nullptr : hits.front();
}

/// The nearest live `T` at or above `object` that `accept` agrees to.
template <class T, class Accept>
T* Nearest(const Object* object, Accept accept) {
  for (; object; object = object->Parent()) {
    T* found = object->Get<T>();
    if (found && found->IsLive() && accept(*found)) return found;
  }
  return nullptr;
}

Control* ControlOf(const Object* object) {
  return Nearest<Control>(object, [](const Control&) { return true; });
}

/// A list whose content fits stays still, so that a shaky tap on it is still a tap.
ScrollView* ListOf(const Object* object) {
  return Nearest<ScrollView>(object, [](const ScrollView& list) { return list.MaxOffset() > 0; });
}

}  // namespace

void TouchRouter::Update() {
  const std::span<const Touch> touches = Input::Touches();
  if (_finger) {
    const auto touch = std::find_if(touches.begin(), touches.end(),
                                    [&](const Touch& held) { return held.finger == *_finger; });
    if (touch == touches.end()) {
      // A finger that has vanished from the list cannot be asked where it ended, so it never
      // counts as a tap.
      End(false);
    } else if (touch->IsOver()) {
      End(touch->phase == TouchPhase::Ended && IsOverControl(touch->position));
    } else {
      Hold(touch->position);
    }
  }
  for (const Touch& touch : touches) {
    // Runs after the old finger is dealt with, so a new one can take over in the same frame.
    // `Begin` may set `_finger`, which is why each touch checks it again.
    if (!_finger && touch.phase == TouchPhase::Began) Begin(touch);
  }

  if (Input::Scroll() != 0) {
    if (ScrollView* list = ListOf(TopmostAt(Input::Pointer()))) list->TurnWheel(Input::Scroll());
  }
  UpdateHover();
}

void TouchRouter::Begin(const Touch& touch) {
  const Object* hit = TopmostAt(touch.position);
  _list = ListOf(hit);
  // `Grab` is called whenever there is a list, and a touch that stops a fast glide presses no
  // control.
  _pressed = _list && _list->Grab() ? nullptr : ControlOf(hit);
  if (_list || _pressed) _finger = touch.finger;
  _start = touch.position;
  _scrolling = false;

  // Only a touch on nothing ends the typing, so that a form can be scrolled in its midst.
  if (!_finger) Focus::Current().Give(nullptr);
  if (_pressed) _pressed->OnPress(touch.position);
}

void TouchRouter::Hold(Vec2 pixel) {
  const Vec2 strayed = glm::abs(pixel - _start) / Screen::UnitScale();
  // Mostly sideways movement does not scroll: 11 units up and 20 across do, 11 up and 24 across do
  // not.
  if (_list && !_scrolling && strayed.y > kDragThreshold && strayed.y > strayed.x / 2) {
    _scrolling = true;
    // Starting from the edge of the threshold avoids a jump: a finger that has strayed 14 units
    // drags the list by 4.
    _lastY = _start.y + std::copysign(kDragThreshold * Screen::UnitScale(), pixel.y - _start.y);
    ReleaseControl(false);
  }
  if (_scrolling && _list) {
    _list->Drag((pixel.y - std::exchange(_lastY, pixel.y)) / Screen::UnitScale());
  }
  if (_pressed && !_pressed->IsLive()) ReleaseControl(false);
  if (_pressed) _pressed->OnHold(pixel, IsOverControl(pixel));
}

void TouchRouter::End(bool tapped) {
  _finger.reset();
  if (const Ref<ScrollView> list = std::exchange(_list, nullptr)) list->Release();
  ReleaseControl(tapped);
}

void TouchRouter::ReleaseControl(bool tapped) {
  // The member is emptied before the call, so nothing that the control does in `OnRelease` can
  // release it a second time.
  if (const Ref<Control> control = std::exchange(_pressed, nullptr)) control->OnRelease(tapped);
}

bool TouchRouter::IsOverControl(Vec2 pixel) const {
  return _pressed && ControlOf(TopmostAt(pixel)) == _pressed.Get();
}

void TouchRouter::UpdateHover() {
  const std::optional<Vec2> mouse = Input::Hover();
  Control* over = mouse ? ControlOf(TopmostAt(*mouse)) : nullptr;
  // While fingers are down, only the pressed control may be hovered.
  if (!Input::Touches().empty() && over != _pressed.Get()) over = nullptr;
  if (over == _hovered.Get()) return;
  if (_hovered) _hovered->OnHover(false);
  _hovered = over;
  if (over) over->OnHover(true);
}

}  // namespace engine
