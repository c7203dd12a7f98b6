#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "platform/InputEvent.h"
#include "platform/PixelSize.h"

union SDL_Event;

namespace platform {

/// Turns SDL's events into ours. The left mouse button is a touch like any other; each touch gets
/// the lowest finger number that is free.
class InputTranslator {
 public:
  /// The window's size in the units of mouse events, and in pixels.
  void SetSurface(PixelSize points, PixelSize pixels);

  std::optional<InputEvent> Translate(const SDL_Event& event);

 private:
  /// A touch device and its own number for a finger.
  using Contact = std::pair<std::int64_t, std::int64_t>;

  std::optional<InputEvent> Mouse(const SDL_Event& event);
  std::optional<InputEvent> Finger(const SDL_Event& event);
  std::optional<InputEvent> Touch(TouchEvent::Kind kind, Contact contact, float x, float y);
  std::optional<InputEvent> Pause(bool paused);
  void MovePointer(int x, int y);
  int FreeFinger() const;

  PixelSize _points = {1, 1};
  PixelSize _pixels = {1, 1};
  HoverEvent _pointer;
  std::map<Contact, int> _fingers;
  bool _paused = false;
};

}  // namespace platform
