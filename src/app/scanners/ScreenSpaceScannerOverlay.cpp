/*
 * Keeps the location scan's panel on a target in the world while it slides in and out. A slide
 * changes only `yOffset`, which `Follow` adds when it places the panel, and `PlaceCard` then
 * positions the card relative to the target.
 */
#include "app/scanners/ScreenSpaceScannerOverlay.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Rect.h"

namespace aurelith {
namespace {

// All in seconds.
constexpr float kSlideInTime = 1;
constexpr float kSlideOutTime = 0.6f;
constexpr float kSideChangeTime = 0.3f;

}  // namespace

void ScreenSpaceScannerOverlay::AnimateIn() {
  Owner().Show();
  _leaving = false;
  _side = 1;
  yOffset = Screen::Size().y;
  SlideTo(0, {.duration = kSlideInTime, .ease = Ease::OutStrong});
}

void ScreenSpaceScannerOverlay::AnimateOut() {
  if (!Owner().IsShown() || std::exchange(_leaving, true)) return;
  SlideTo(
      Screen::Size().y,
      {.duration = kSlideOutTime, .ease = Ease::In, .onComplete = Bind(Owner(), &Object::Hide)});
}

// The running slide is stopped first, so that two never write `yOffset` at once.
void ScreenSpaceScannerOverlay::SlideTo(float pixels, TweenOptions options) {
  _slide.Stop();
  _slide = Tween::Value(
      *this, yOffset, pixels, [this](float offset) { UpdateYOffset(offset); }, std::move(options));
}

void ScreenSpaceScannerOverlay::OnLateUpdate() {
  // Follows again because the target or the camera may have moved since `OnUpdate`.
  Follow();
  if (_worldSpaceTarget) PlaceCard();
}

Vec2 ScreenSpaceScannerOverlay::TargetPixel() const {
  return Camera::Main()->WorldToScreen(_worldSpaceTarget->Position());
}

void ScreenSpaceScannerOverlay::Follow() {
  if (_worldSpaceTarget) Owner().Need<Rect>().PlaceAtPixel(TargetPixel() + Vec2{0, yOffset});
}

void ScreenSpaceScannerOverlay::PlaceCard() {
  const Vec2 target = TargetPixel() / Screen::UnitScale();
  const Vec2 half = _card->Size() / 2.0f;
  const Box screen = Box{{}, Screen::Size() / Screen::UnitScale()}.Shrunk(_margins);
  // Where the card's middle may lie: with a half height of 100 and a usable height from 0 to 1000,
  // between 100 and 900.
  const Box middles{screen.min + half, screen.max - half};

  // The top of the screen may push the card half way to the target before it gives way.
  const bool fitsAbove = target.y + _clearance / 2 + half.y <= middles.max.y;
  // A change of side covers a distance of 2, from 1 to -1, hence the factor. A frame of 0.03
  // seconds moves it by 0.2, so ten such frames complete it.
  const float step = 2 * Time::Delta() / kSideChangeTime;
  _side = glm::clamp(_side + (fitsAbove ? step : -step), -1.0f, 1.0f);

  const Vec2 wanted = target + Vec2{0, _side * (_clearance + half.y)};
  // The clamp leaves `yOffset` out, so a slide can still carry the card off the screen with its
  // panel.
  _card->SetAnchoredPosition(glm::clamp(wanted, middles.min, middles.max) - target);
}

}  // namespace aurelith
