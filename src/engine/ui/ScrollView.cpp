/*
 * Scrolls one child by a single number, the offset, which is 0 at the top and `MaxOffset` at the
 * bottom. A drag changes it directly; the speed that is left on release and the distance still
 * owed to the wheel are used up frame by frame in `Glide`, which also draws content back from
 * beyond an end. Each of these ends in `MoveTo`, which places the child. The limits come from the
 * window size and content height that `ArrangeChildren` stores, so the layout must be current
 * before they are relied on.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/paint/Painter.h"

namespace engine {
namespace {

// Rates are per second, of an exponential approach; speeds are units a second.
constexpr float kFriction = 2.4f;
// A speed of v coasts about v / rate units in all: 1000 units a second go some 417 at `kFriction`,
// but only 36 at this rate.
constexpr float kBrakingBeyondEnd = 28;
constexpr float kSpringBack = 13;
constexpr float kWheelEasing = 18;
constexpr float kSpeedSmoothing = 30;
constexpr float kRestSpeed = 8;
constexpr float kCatchSpeed = 120;
constexpr float kTopSpeed = 7000;

/// A drag stretches the content at most this far beyond an end.
constexpr float kLongestStretch = 160;
constexpr float kStretchGrip = 0.55f;
constexpr float kSmallestMove = 0.1f;
constexpr float kUnitsPerNotch = 90;

constexpr float kBarTime = 1.1f;
constexpr float kBarFadeTime = 0.35f;
constexpr float kBarWidth = 3;
constexpr float kBarInset = 3;
constexpr float kBarEndInset = 12;
constexpr float kShortestBar = 32;

/// The share of something that an exponential decay leaves.
float Left(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

Rect* ScrollView::Content() const {
  const auto children = Area().Children();
  return children.empty() ? nullptr : children.front();
}

float ScrollView::MaxOffset() const {
  const float hidden = _contentHeight - _size.y;
  return hidden > kSmallestMove ? hidden : 0;
}

// Negative above the top, positive below the bottom: with a `MaxOffset` of 400, an offset of 430
// gives 30. Within the range it is exactly 0, so the comparisons with 0 elsewhere hold.
float ScrollView::Overshoot() const { return _offset - std::clamp(_offset, 0.0f, MaxOffset()); }

void ScrollView::MoveTo(float offset) {
  _offset = offset;
  if (Rect* content = Content()) content->PutInSlot({0, -_offset}, {_size.x, _contentHeight});
}

void ScrollView::Stop() { _velocity = _wheelToGo = 0; }

void ScrollView::SetOffset(float offset) {
  // Must come first, since `MaxOffset` below would otherwise limit the offset by an outdated
  // content height.
  Area().RebuildLayout();
  Stop();
  MoveTo(std::clamp(offset, 0.0f, MaxOffset()));
}

void ScrollView::ScrollIntoView(Rect& target) {
  target.RebuildLayout();
  const Affine toScreen = Area().ToScreen();
  if (toScreen.Determinant() == 0) return;
  const Box box = toScreen.Inverse()(target.ScreenBounds());
  // y counts up from the window's bottom here. In a window of 600, a target from -50 to 50 moves
  // the content by 50. One from -300 to 400 is too tall, and the smaller term, 200, brings its top
  // to the window's top.
  SetOffset(_offset + std::min(std::max(-box.min.y, 0.0f), _size.y - box.max.y));
}

// ---- Input

bool ScrollView::Grab() {
  const bool wasGliding = std::abs(_velocity) > kCatchSpeed;
  _held = true;
  Stop();
  return wasGliding;
}

void ScrollView::Drag(float distance) {
  if (const float seconds = Time::Delta(); seconds > 0) {
    _velocity = Lerp(distance / seconds, _velocity, Left(kSpeedSmoothing, seconds));
  }
  // Up to the end the content follows the finger; beyond it, less and less.
  const float toEnd =
      distance > 0 ? std::max(MaxOffset() - _offset, 0.0f) : std::max(_offset, 0.0f);
  // At offset 390 of 400, a drag of 30 moves freely by 10. The other 20 stretch the content by 160
  // * (1 - exp(-0.55 * 20 / 160)), about 10.6.
  const float free = std::clamp(distance, -toEnd, toEnd);
  const float beyond = distance - free;
  _offset += free;
  const float give = std::max(kLongestStretch - std::abs(Overshoot()), 0.0f);
  const float stretch = give * (1 - Left(kStretchGrip / kLongestStretch, std::abs(beyond)));
  MoveTo(_offset + std::copysign(stretch, beyond));
  _barTime = kBarTime;
}

void ScrollView::Release() {
  _held = false;
  // A stretched list gets no speed, so that only the spring moves it after the finger lifts.
  _velocity = Overshoot() == 0 ? std::clamp(_velocity, -kTopSpeed, kTopSpeed) : 0;
}

void ScrollView::TurnWheel(float notches) {
  // Starts from the goal still pending, so that quick notches add up, and stops at the ends so
  // that the wheel never stretches the content.
  const float goal = std::clamp(_offset + _wheelToGo - notches * kUnitsPerNotch, 0.0f, MaxOffset());
  _wheelToGo = goal - _offset;
  _velocity = 0;
}

// ---- Motion

void ScrollView::OnEnable() {
  _held = false;
  _barTime = kBarTime;
  Stop();
}

void ScrollView::OnUpdate() {
  _barTime = std::max(_barTime - Time::Delta(), 0.0f);
  if (_held || (_velocity == 0 && _wheelToGo == 0 && Overshoot() == 0)) return;
  Glide(Time::Delta());
  _barTime = kBarTime;
}

void ScrollView::Glide(float seconds) {
  const auto eased = [seconds](float distance, float rate) {
    // The last bit is taken in one step. An exponential approach alone would never reach 0, and
    // `OnUpdate` would keep gliding.
    return std::abs(distance) < kSmallestMove ? distance : distance * (1 - Left(rate, seconds));
  };
  const float wheelStep = eased(_wheelToGo, kWheelEasing);
  _wheelToGo -= wheelStep;

  const float drag = Overshoot() == 0 ? kFriction : kBrakingBeyondEnd;
  // The exact distance covered while the speed decays over the step, so it hardly depends on the
  // frame rate. It needs the speed from before the next line.
  _offset += wheelStep + _velocity * (1 - Left(drag, seconds)) / drag;
  _velocity *= Left(drag, seconds);
  if (std::abs(_velocity) < kRestSpeed) _velocity = 0;

  const float overshoot = std::clamp(Overshoot(), -kLongestStretch, kLongestStretch);
  MoveTo(std::clamp(_offset, 0.0f, MaxOffset()) + (overshoot - eased(overshoot, kSpringBack)));
}

// ---- Layout and drawing

std::optional<Extent> ScrollView::MeasureContent(Axis axis, float width) {
  Rect* content = Content();
  return Extent{0, content ? content->Measure(axis, width).preferred : 0};
}

void ScrollView::ArrangeChildren(Vec2 size) {
  // Has to be read before the new size and height change what counts as overshoot.
  const bool wasStretched = Overshoot() != 0;
  _size = size;
  _contentHeight = MeasureContent(kVertical, size.x)->preferred;
  // Content that shrinks draws the list along at once.
  MoveTo(wasStretched && MaxOffset() > 0 ? _offset : _offset - Overshoot());
}

void ScrollView::DrawOver(Painter& painter) {
  if (_barTime <= 0 || MaxOffset() == 0) return;
  const float track = _size.y - 2 * kBarEndInset;
  const float share = (_size.y - std::abs(Overshoot())) / _contentHeight;
  // A track shorter than `kShortestBar` wins, so the bar never leaves it.
  const float length = std::min(std::max(track * share, kShortestBar), track);
  const float top = _size.y - kBarEndInset - (track - length) * Clamp01(_offset / MaxOffset());
  const float right = _size.x - kBarInset;
  painter.DrawSprite({{right - kBarWidth, top - length}, {right, top}},
                     {.fill = barColor, .radius = ImageStyle::kRound},
                     kWhite.WithAlpha(Clamp01(_barTime / kBarFadeTime)));
}

}  // namespace engine
