/*
 * Turns the shared motions into tweens that all last kTime, so a fade started together with a
 * slide runs for the same 0.3 seconds. The two slides differ only in their easing.
 */
#include "app/widgets/Slide.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Rect.h"

namespace aurelith::Slide {

void In(Rect& rect, Vec2 to, Action then) {
  Tween::AnchoredPosition(
      rect, to, {.duration = kTime, .ease = Ease::OutStrong, .onComplete = std::move(then)});
}

void Out(Rect& rect, Vec2 to, Action then) {
  Tween::AnchoredPosition(
      rect, to, {.duration = kTime, .ease = Ease::InStrong, .onComplete = std::move(then)});
}

void Fade(const Component& owner, Color from, Color to, const Callback<Color>& step) {
  Tween::Value(owner, from, to, step, {.duration = kTime});
}

}  // namespace aurelith::Slide
