#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "platform/InputEvent.h"

namespace engine {

using platform::Key;

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int finger = 0;
  Vec2 position;  ///< Pixels from the bottom left.
  TouchPhase phase = TouchPhase::Began;

  /// Down since an earlier frame, and still down.
  bool IsHeld() const { return phase == TouchPhase::Moved || phase == TouchPhase::Stationary; }
  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// Touches and keys as they stand in this frame. However fast events come, every touch is seen to
/// begin, move and end in frames of their own. The wheel is played as a two-finger pinch far off
/// the screen, where it touches nothing, unless it scrolls a list.
class Input : public Service<Input> {
 public:
  using Keystroke = std::variant<platform::KeyEvent, platform::TextEvent>;

  /// In the order they began.
  static std::span<const Touch> Touches() { return Current()._touches; }

  /// Where the first touch is, else where the mouse or a touch was last.
  static Vec2 Pointer();

  /// Where the mouse rests; none on a touch screen.
  static std::optional<Vec2> Hover() { return Current()._hover; }

  /// Wheel notches for the list under the pointer; positive is away from the user.
  static float Scroll() { return Current()._scroll; }

  /// Whether the key went down, or up, in this frame. Letters are withheld during typing.
  static bool KeyDown(Key key) { return Current()._wentDown & Bit(key); }
  static bool KeyUp(Key key) { return Current()._wentUp & Bit(key); }
  /// Says that this frame's press of the key has been answered: it no longer reads as down.
  static void TakeKeyDown(Key key) { Current()._wentDown &= ~Bit(key); }

  /// This frame's key events, repeats and typed text in order, for the field that has the focus.
  static std::span<const Keystroke> Keystrokes() { return Current()._keystrokes; }
  static void SetTyping(bool typing) { Current()._typing = typing; }

  void Push(platform::InputEvent event) { _queue.push_back(std::move(event)); }

  /// `scrollsAt` tells whether a list lies under a pixel.
  void BeginFrame(const std::function<bool(Vec2)>& scrollsAt);

 private:
  static constexpr unsigned Bit(Key key) { return 1U << static_cast<unsigned>(key); }

  // Each returns false when its event has to wait for the next frame.
  bool Apply(const platform::TouchEvent& event);
  bool Apply(const platform::KeyEvent& event);
  void TurnWheel(const platform::WheelEvent& event, bool overList);
  void PlayPinch();
  bool IsPinching() const;

  std::deque<platform::InputEvent> _queue;
  std::vector<Touch> _touches;
  std::vector<Keystroke> _keystrokes;
  Vec2 _pointer;
  std::optional<Vec2> _hover;
  float _scroll = 0;
  float _pinchToPlay = 0;  ///< Pixels.
  unsigned _wentDown = 0;
  unsigned _wentUp = 0;
  bool _typing = false;
};

}  // namespace engine
