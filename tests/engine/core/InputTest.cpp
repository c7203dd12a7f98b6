/*
 * Feeds touches, the mouse wheel and keys to Input and checks what a frame then shows of them.
 */
#include "engine/core/Input.h"
#include "support/Stage.h"

namespace engine {
namespace {

using Kind = platform::TouchEvent::Kind;
using enum TouchPhase;

TEST(Input, ATouchQuickerThanAFrameStillShowsEveryPhase) {
  test::Stage stage;
  for (const Kind kind : {Kind::Down, Kind::Move, Kind::Move, Kind::Up, Kind::Down}) {
    stage.App().Handle(platform::TouchEvent{kind, 0, 5, 5});
  }
  // Five events wait before the first frame. The two moves share one frame, and the other events
  // get one each, so the fifth frame finds nothing new and shows Stationary.
  for (const TouchPhase phase : {Began, Moved, Ended, Began, Stationary}) {
    stage.Frame();
    ASSERT_EQ(Input::Touches().size(), 1);
    EXPECT_EQ(Input::Touches()[0].phase, phase);
  }
}

TEST(Input, ARealTouchEndsTheWheelsPinchAndIsNotLost) {
  test::Stage stage;
  stage.Wheel(5, {100, 100});
  stage.Frames(3);
  ASSERT_EQ(Input::Touches().size(), 2);
  // The wheel is shown as two touches. The press ends them first, and its own Began follows a
  // frame later.
  stage.Press({10, 20});
  EXPECT_TRUE(Input::Touches()[0].IsOver());
  stage.Frame();
  ASSERT_EQ(Input::Touches().size(), 1);
  EXPECT_EQ(Input::Touches()[0].phase, Began);
  EXPECT_EQ(Input::Pointer(), Vec2(10, 20));
}

TEST(Input, TypingWithholdsLettersButNotTheBackKey) {
  Input input;
  Input::SetTyping(true);
  input.Push(platform::KeyEvent{Key::S});
  input.Push(platform::KeyEvent{Key::Back});
  input.BeginFrame({});
  EXPECT_FALSE(Input::KeyDown(Key::S));
  EXPECT_TRUE(Input::KeyDown(Key::Back));
  // Typing hides the letter from KeyDown alone; both keys are still listed as keystrokes.
  EXPECT_EQ(Input::Keystrokes().size(), 2);
}

}  // namespace
}  // namespace engine
