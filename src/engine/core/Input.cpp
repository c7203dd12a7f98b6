/*
 * Turns the queue of platform events into what can be read during one frame: touches with phases,
 * key bits, keystrokes, pointer and scroll. BeginFrame retires the previous frame's state, applies
 * events in order until one has to wait, and last advances the simulated pinch. An event that
 * waits holds back those behind it, so order is kept across frames. Simulated fingers share the
 * touch list with real ones, but never at the same time.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kStillFinger = -1001;
constexpr int kSpreadingFinger = -1002;
constexpr Vec2 kStillFingerPlace{-30000, -30000};
constexpr Vec2 kSpreadingFingerStart{-15000, -30000};
constexpr float kPinchPixelsPerNotch = 80;
/// The share of the outstanding pinch that is played in each frame, which smooths the notches.
constexpr float kPinchEasing = 0.25f;
constexpr float kSmallestPinch = 1;

bool IsLetter(Key key) { return key >= Key::A; }

/// For a finger that is down already.
TouchPhase PhaseAfter(platform::TouchEvent::Kind kind) {
  using Kind = platform::TouchEvent::Kind;
  if (kind == Kind::Up) return TouchPhase::Ended;
  return kind == Kind::Cancel ? TouchPhase::Cancelled : TouchPhase::Moved;
}

}  // namespace

Vec2 Input::Pointer() {
  const Input& input = Current();
  return input._touches.empty() ? input._pointer : input._touches.front().position;
}

void Input::BeginFrame(const std::function<bool(Vec2)>& scrollsAt) {
  std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : _touches) touch.phase = TouchPhase::Stationary;
  _keystrokes.clear();
  _scroll = 0;
  _wentDown = _wentUp = 0;

  for (; !_queue.empty(); _queue.pop_front()) {
    const platform::InputEvent& event = _queue.front();
    const auto* touch = std::get_if<platform::TouchEvent>(&event);
    const auto* key = std::get_if<platform::KeyEvent>(&event);
    // Leaving by break skips the pop, so the refused event is tried again first in the next frame.
    if ((touch && !Apply(*touch)) || (key && !Apply(*key))) break;

    if (const auto* text = std::get_if<platform::TextEvent>(&event)) {
      _keystrokes.emplace_back(*text);
    } else if (const auto* hover = std::get_if<platform::HoverEvent>(&event)) {
      _hover = _pointer = {hover->x, hover->y};
    } else if (const auto* wheel = std::get_if<platform::WheelEvent>(&event)) {
      TurnWheel(*wheel, scrollsAt({wheel->x, wheel->y}));
    }
  }
  PlayPinch();
}

bool Input::Apply(const platform::TouchEvent& event) {
  using Kind = platform::TouchEvent::Kind;
  if (IsPinching()) {
    // A real touch outranks the pinch: with nothing left to play, PlayPinch ends its fingers in
    // this frame, and the touch is applied in the next, once they are erased.
    _pinchToPlay = 0;
    return false;
  }

  const Vec2 position{event.x, event.y};
  const auto touch = std::find_if(_touches.begin(), _touches.end(),
                                  [&](const Touch& held) { return held.finger == event.finger; });
  if (touch == _touches.end()) {
    if (event.kind == Kind::Down) _touches.push_back({event.finger, position, TouchPhase::Began});
  } else {
    const TouchPhase next = PhaseAfter(event.kind);
    // Within one frame, only a move may follow a move.
    if (touch->phase != TouchPhase::Stationary && (touch->IsOver() || touch->phase != next)) {
      // A tap whose down and up arrive together reads as Began in this frame and as Ended in the
      // next.
      return false;
    }
    *touch = {event.finger, position, next};
  }
  _pointer = position;
  // Hover follows touches only once a mouse has been seen, so it stays empty on a touch screen.
  if (_hover) _hover = position;
  return true;
}

bool Input::Apply(const platform::KeyEvent& event) {
  if (!event.down && (_wentDown & Bit(event.key))) return false;
  // Recorded ahead of the filter below, so a text field still gets repeats and letters during
  // typing.
  _keystrokes.emplace_back(event);
  if (event.repeat || (_typing && IsLetter(event.key))) return true;
  (event.down ? _wentDown : _wentUp) |= Bit(event.key);
  return true;
}

void Input::TurnWheel(const platform::WheelEvent& event, bool overList) {
  _pointer = {event.x, event.y};
  if (overList) {
    _scroll += event.notches;
  } else if (_touches.empty() || IsPinching()) {
    _pinchToPlay += event.notches * kPinchPixelsPerNotch;
  }
}

bool Input::IsPinching() const {
  return !_touches.empty() && _touches.front().finger == kStillFinger;
}

void Input::PlayPinch() {
  const bool wanted = std::abs(_pinchToPlay) >= kSmallestPinch;
  if (!IsPinching()) {
    // As with a hand, one finger lands before the other.
    if (wanted && _touches.empty()) {
      _touches.push_back({kStillFinger, kStillFingerPlace, TouchPhase::Began});
    } else {
      _pinchToPlay = 0;
    }
  } else if (!wanted) {
    for (Touch& touch : _touches) touch.phase = TouchPhase::Ended;
  } else if (_touches.size() == 1) {
    _touches.push_back({kSpreadingFinger, kSpreadingFingerStart, TouchPhase::Began});
  } else {
    // One notch is 80 pixels, played as 20, 15, 11.25 and so on; after 16 steps less than 1 is
    // left and the fingers lift.
    const float step = _pinchToPlay * kPinchEasing;
    _pinchToPlay -= step;
    _touches.back().position.x += step;
    _touches.back().phase = TouchPhase::Moved;
  }
}

}  // namespace engine
