#pragma once

#include <string>
#include <variant>

namespace platform {

/// The keys that anything listens to. Letters that are typed arrive as `TextEvent`s as well.
enum class Key {
  Back,  ///< A phone's back key; Escape on a desktop.
  Enter,
  Tab,
  Backspace,
  Delete,
  Left,
  Right,
  Home,
  End,
  LeftControl,
  RightControl,
  Shift,
  A,
  C,
  E,
  S,
  V,
  X,
  Z,
};

/// A finger, or the left mouse button. Positions are pixels from the bottom left.
struct TouchEvent {
  enum class Kind { Down, Move, Up, Cancel };
  Kind kind = Kind::Down;
  int finger = 0;
  float x = 0;
  float y = 0;
};

/// The mouse moved with no button held.
struct HoverEvent {
  float x = 0;
  float y = 0;
};

/// The wheel turned with the pointer at (x, y); positive notches are away from the user.
struct WheelEvent {
  float notches = 0;
  float x = 0;
  float y = 0;
};

struct KeyEvent {
  Key key = Key::Back;
  bool down = true;
  bool repeat = false;
};

/// Typed text, in UTF-8.
struct TextEvent {
  std::string text;
};

/// The app left the screen or came back to it.
struct PauseEvent {
  bool paused = true;
};

/// The user or the system asked the app to end.
struct QuitEvent {};

using InputEvent =
    std::variant<TouchEvent, HoverEvent, WheelEvent, KeyEvent, TextEvent, PauseEvent, QuitEvent>;

}  // namespace platform
