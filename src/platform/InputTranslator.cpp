#include "platform/InputTranslator.h"

#include <algorithm>
#include <utility>

#include <SDL.h>

namespace platform {
namespace {

using Kind = TouchEvent::Kind;

constexpr std::pair<std::int64_t, std::int64_t> kMouseContact = {SDL_MOUSE_TOUCHID, 0};

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Back},
    {SDLK_AC_BACK, Key::Back},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_LCTRL, Key::LeftControl},
    {SDLK_RCTRL, Key::RightControl},
    {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},
    {SDLK_a, Key::A},
    {SDLK_c, Key::C},
    {SDLK_e, Key::E},
    {SDLK_s, Key::S},
    {SDLK_v, Key::V},
    {SDLK_x, Key::X},
    {SDLK_z, Key::Z},
};

std::optional<InputEvent> Keystroke(const SDL_KeyboardEvent& event) {
  for (const auto& [code, key] : kKeys) {
    if (code == event.keysym.sym)
      return KeyEvent{key, event.type == SDL_KEYDOWN, event.repeat != 0};
  }
  return {};
}

/// Fingers on a trackpad move the mouse; they do not touch the screen.
bool IsTrackpad(SDL_TouchID device) {
  // SDL must not be asked about a device that it no longer lists.
  for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
    if (SDL_GetTouchDevice(i) != device) continue;
    return SDL_GetTouchDeviceType(device) != SDL_TOUCH_DEVICE_DIRECT;
  }
  return false;
}

float ToPixels(int position, int points, int pixels) {
  return static_cast<float>(position) * static_cast<float>(pixels) /
         static_cast<float>(std::max(points, 1));
}

}  // namespace

void InputTranslator::SetSurface(PixelSize points, PixelSize pixels) {
  _points = points;
  _pixels = pixels;
}

std::optional<InputEvent> InputTranslator::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return Mouse(event);
    case SDL_MOUSEWHEEL: return WheelEvent{event.wheel.preciseY, _pointer.x, _pointer.y};
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return Finger(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return Keystroke(event.key);
    case SDL_TEXTINPUT: return TextEvent{event.text.text};
    case SDL_APP_WILLENTERBACKGROUND: return Pause(true);
    case SDL_APP_DIDENTERFOREGROUND: return Pause(false);
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return Pause(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return Pause(false);
        default: return {};
      }
    case SDL_APP_TERMINATING:
    case SDL_QUIT: return QuitEvent{};
    default: return {};
  }
}

std::optional<InputEvent> InputTranslator::Mouse(const SDL_Event& event) {
  if (event.type == SDL_MOUSEMOTION) {
    if (event.motion.which == SDL_TOUCH_MOUSEID) return {};
    MovePointer(event.motion.x, event.motion.y);
    if (!_fingers.contains(kMouseContact)) return _pointer;
    return Touch(Kind::Move, kMouseContact, _pointer.x, _pointer.y);
  }
  if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return {};
  MovePointer(event.button.x, event.button.y);
  const Kind kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up;
  return Touch(kind, kMouseContact, _pointer.x, _pointer.y);
}

std::optional<InputEvent> InputTranslator::Finger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  if (finger.touchId == SDL_MOUSE_TOUCHID || IsTrackpad(finger.touchId)) return {};

  Kind kind = Kind::Move;
  if (event.type == SDL_FINGERDOWN) kind = Kind::Down;
  if (event.type == SDL_FINGERUP) kind = Kind::Up;
  return Touch(kind, {finger.touchId, finger.fingerId},
               finger.x * static_cast<float>(_pixels.width),
               (1 - finger.y) * static_cast<float>(_pixels.height));
}

std::optional<InputEvent> InputTranslator::Touch(Kind kind, Contact contact, float x, float y) {
  if (kind == Kind::Down) _fingers.emplace(contact, FreeFinger());
  const auto found = _fingers.find(contact);
  if (found == _fingers.end()) return {};
  const TouchEvent touch{kind, found->second, x, y};
  if (kind == Kind::Up) _fingers.erase(found);
  return touch;
}

std::optional<InputEvent> InputTranslator::Pause(bool paused) {
  if (std::exchange(_paused, paused) == paused) return {};
  return PauseEvent{paused};
}

void InputTranslator::MovePointer(int x, int y) {
  _pointer = {ToPixels(x, _points.width, _pixels.width),
              ToPixels(_points.height - y, _points.height, _pixels.height)};
}

int InputTranslator::FreeFinger() const {
  int number = 0;
  const auto isTaken = [&number](const auto& entry) { return entry.second == number; };
  while (std::any_of(_fingers.begin(), _fingers.end(), isTaken)) ++number;
  return number;
}

}  // namespace platform
