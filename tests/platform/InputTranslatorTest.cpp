/*
 * Feeds hand-made SDL events to the translator and compares the resulting engine events as short
 * texts. Small helpers build the native events, and Describe translates them and spells out kind,
 * finger and position. The translator remembers pressed buttons, finger numbers and the paused
 * state, so the order of the calls within a test matters.
 */
#include <SDL.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/InputTranslator.h"

namespace platform {
namespace {

/// A window of 100 by 200 points on a display with two pixels to the point.
struct InputTranslatorTest : testing::Test {
  // Points are doubled to pixels, and y is turned to count from the bottom: (10, 20) becomes (20,
  // 400 - 40), that is 20,360.
  InputTranslatorTest() { translator.SetSurface({100, 200}, {200, 400}); }

  std::string Describe(const SDL_Event& native) {
    const std::optional<InputEvent> event = translator.Translate(native);
    if (!event) return "nothing";
    if (const auto* touch = std::get_if<TouchEvent>(&*event)) {
      // Indexed by the event's kind, so the words must stay in the order of that enum.
      constexpr const char* kKinds[] = {"down", "move", "up", "cancel"};
      return fmt::format("{} {} at {},{}", kKinds[static_cast<int>(touch->kind)], touch->finger,
                         touch->x, touch->y);
    }
    if (const auto* pause = std::get_if<PauseEvent>(&*event)) {
      return pause->paused ? "pause" : "resume";
    }
    return std::holds_alternative<HoverEvent>(*event) ? "hover" : "other";
  }

  std::string Button(Uint32 type, Uint8 button = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
    return Describe({.button = {.type = type, .which = mouse, .button = button, .x = 10, .y = 20}});
  }
  // y is left at 0, the top edge, which becomes 400 from the bottom.
  std::string Motion() { return Describe({.motion = {.type = SDL_MOUSEMOTION, .x = 50}}); }
  std::string Finger(Uint32 type, SDL_FingerID id, SDL_TouchID device = 1) {
    // SDL gives finger positions as fractions of the window: 0.5 of 200 is 100, and 0.25 of 400
    // from the top is 300 from the bottom.
    return Describe(
        {.tfinger = {.type = type, .touchId = device, .fingerId = id, .x = 0.5f, .y = 0.25f}});
  }
  std::string WindowChange(Uint8 change) {
    return Describe({.window = {.type = SDL_WINDOWEVENT, .event = change}});
  }

  InputTranslator translator;
};

TEST_F(InputTranslatorTest, TheLeftButtonIsOneTouchInPixelsFromTheBottom) {
  EXPECT_EQ(Motion(), "hover");
  // A release without a press before it yields nothing, and moving the mouse is a touch only while
  // the left button is down.
  EXPECT_EQ(Button(SDL_MOUSEBUTTONUP), "nothing");
  EXPECT_EQ(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), "nothing");
  EXPECT_EQ(Button(SDL_MOUSEBUTTONDOWN), "down 0 at 20,360");
  EXPECT_EQ(Motion(), "move 0 at 100,400");
  EXPECT_EQ(Button(SDL_MOUSEBUTTONUP), "up 0 at 20,360");
  EXPECT_EQ(Motion(), "hover");
}

TEST_F(InputTranslatorTest, FingersGetSmallNumbersAndAreNotDoubled) {
  // The identifier does not fit into 32 bits, so it cannot simply be cut down to a finger number.
  EXPECT_EQ(Finger(SDL_FINGERDOWN, 1LL << 40), "down 0 at 100,300");
  // SDL can report a finger as a mouse too, and a mouse as a finger. Both copies are dropped, or
  // one touch would count twice.
  EXPECT_EQ(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), "nothing");
  EXPECT_EQ(Finger(SDL_FINGERDOWN, 0, SDL_MOUSE_TOUCHID), "nothing");
  EXPECT_EQ(Finger(SDL_FINGERDOWN, 7), "down 1 at 100,300");
  EXPECT_EQ(Finger(SDL_FINGERUP, 1LL << 40), "up 0 at 100,300");
  EXPECT_EQ(Finger(SDL_FINGERMOTION, 7), "move 1 at 100,300");
  // Lifting the first finger freed number 0, which the new finger takes while finger 7 keeps
  // number 1.
  EXPECT_EQ(Finger(SDL_FINGERDOWN, 8), "down 0 at 100,300");
}

TEST_F(InputTranslatorTest, MinimisingPausesOnce) {
  EXPECT_EQ(WindowChange(SDL_WINDOWEVENT_RESTORED), "nothing");
  EXPECT_EQ(WindowChange(SDL_WINDOWEVENT_MINIMIZED), "pause");
  // The window is already paused, so a second reason to pause adds no event.
  EXPECT_EQ(Describe({.type = SDL_APP_WILLENTERBACKGROUND}), "nothing");
  // Maximising brings a minimised window back as well, so it must also end the pause.
  EXPECT_EQ(WindowChange(SDL_WINDOWEVENT_MAXIMIZED), "resume");
}

}  // namespace
}  // namespace platform
