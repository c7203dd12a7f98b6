/*
 * Plays an animator built from scene text on one child part, following its position frame by frame
 * through a looping state, an interrupted fade and an unknown trigger.
 */
#include "engine/tween/Animator.h"
#include "support/Near.h"
#include "support/SceneText.h"
#include "support/Stage.h"

namespace engine {
namespace {

using test::Near;

TEST(Animator, LoopsItsStateAndCrossFadesWithoutAJump) {
  test::Stage stage;
  auto& animator = test::MakeScene(R"({
    "Animator": {"fadeTime": 1, "states": [
      {"trigger": "Idle", "motions": [{"part": "Wing", "sway": [0, 2, 0], "period": 4}]},
      {"trigger": "Left", "motions": [{"part": "Wing", "shift": [-6, 0, 0], "turn": [0, 90, 0]}]},
      {"trigger": "Right", "motions": [{"part": "Wing", "shift": [6, 0, 0]}]}]},
    "children": [{"name": "Wing", "position": [0, 0, 1]}]})")
                       .Need<Animator>();
  const Object& wing = *Object::Find("Wing");
  stage.Run(1);
  // The first state plays without a trigger. One second is a quarter of the period, where the sway
  // peaks at its full 2.
  EXPECT_THAT(wing.Position(), Near(Vec3{0, 2, 1}));

  // The second trigger comes in the middle of the first one's fade.
  for (const auto& [trigger, frames] : {std::pair{"Right", 30}, {"Left", 61}}) {
    animator.SetTrigger(trigger);
    // Thirty frames are half of the one-second fade; 61 are one more than the whole of it.
    for (int frame = 0; frame < frames; ++frame) {
      const Vec3 before = wing.Position();
      stage.Frame();
      // Crossing from one side to the other in 60 frames takes about 0.2 a frame, whereas dropping
      // the half-finished fade would jump by whole units.
      ASSERT_THAT(wing.Position(), Near(before, 0.3f));
    }
  }
  EXPECT_THAT(wing.Position(), Near(Vec3{-6, 0, 1}));
  EXPECT_THAT(wing.Forward(), Near(kRight));

  // An unknown trigger is logged once and leaves the state as it was.
  animator.SetTrigger("Dive");
  EXPECT_EQ(animator.CurrentState(), "Left");
  EXPECT_EQ(stage.Logged("no state \"Dive\""), 1);
}

}  // namespace
}  // namespace engine
