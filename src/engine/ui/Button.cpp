/*
 * Turns touches into two flags, and lets two levels follow them smoothly: `_hover` and `_press`.
 * The handlers set a flag and call `StartFeedback`, whose single routine moves the levels each
 * frame until both are back at 0. `LightFace` turns them into the highlight, while `Affect` reads
 * `_press` for opacity and lean.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

constexpr float kDisabledOpacity = 0.38f;
constexpr float kPressedOpacity = 0.88f;
/// Units by which the longer side gives way, so that a wide row moves no more than a small button.
constexpr float kPressDepth = 5;
constexpr float kSmallestLean = 0.9f;
constexpr float kHoverStrength = 0.5f;
constexpr float kRiseTime = 0.06f;
constexpr float kFallTime = 0.2f;

float Follow(float value, bool on) {
  // The negative fall time makes the step a decrease: in a frame of 0.02 seconds the level rises
  // by 0.33 or falls by 0.1.
  return Clamp01(value + Time::Delta() / (on ? kRiseTime : -kFallTime));
}

}  // namespace

void Button::OnHover(bool over) {
  _hovered = over;
  StartFeedback();
}

void Button::OnPress(Vec2 pixel) { OnHold(pixel, true); }

void Button::OnHold(Vec2, bool over) {
  // Judged anew on every hold, so a finger that slides off lets the button up and one that returns
  // presses it again.
  _pressed = over && interactable;
  StartFeedback();
}

void Button::OnRelease(bool tapped) {
  _pressed = false;
  StartFeedback();
  // Comes last, because a handler may disable the button, and `OnDisable` resets the state set
  // above.
  if (tapped && interactable) onClick.Raise();
}

void Button::OnDisable() {
  StopAllRoutines();
  // The stopped routine cannot clear `_animating` itself; left set, it would keep feedback from
  // ever starting again.
  _hovered = _pressed = _animating = false;
  _hover = _press = 0;
  LightFace();
}

void Button::Affect(Placement& placement) const {
  placement.opacity *= interactable ? Lerp(1.0f, kPressedOpacity, _press) : kDisabledOpacity;
  const float longerSide = std::max({placement.size.x, placement.size.y, 1.0f});
  // A side of 200 units gives 1 - 5/200 = 0.975; one of 20 would give 0.75 and is held at 0.9.
  placement.lean = std::max(1 - _press * kPressDepth / longerSide, kSmallestLean);
}

void Button::StartFeedback() {
  // The exchange is tested last, so the flag is set only when the routine really starts.
  if (!showsFeedback || !IsLive() || std::exchange(_animating, true)) return;
  StartRoutine(cFeedback());
}

Routine Button::cFeedback() {
  while (_hovered || _pressed || _hover > 0 || _press > 0) {
    _hover = Follow(_hover, _hovered && interactable);
    _press = Follow(_press, _pressed);
    LightFace();
    co_await NextFrame{};
  }
  _animating = false;
}

void Button::LightFace() {
  Image* image = face ? face.Get() : Owner().Get<Image>();
  const float strength = std::max(_press, _hover * kHoverStrength);
  if (image) image->highlight = highlight.WithAlpha(highlight.a * strength);
}

}  // namespace engine
