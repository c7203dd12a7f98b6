/*
 * Checks easing curves by value, then runs tweens on a stage to see how they replace each other,
 * loop and end with their owner. The fixture supplies a fresh object and callbacks that count
 * completions.
 */
#include "engine/tween/Tween.h"
#include "support/Near.h"
#include "support/Stage.h"

namespace engine {
namespace {

using test::Near;

TEST(Curve, EasesFollowTheirKeysAndStayLevelOutside) {
  const struct {
    Ease ease;
    // In and Out mirror each other: 0.375 + 0.625 = 1. InOut at 0.25 is 3 x 0.0625 - 2 x 0.015625
    // = 0.15625. The last two rows lie outside 0 to 1 and hold the end values.
    float time, value;
  } cases[] = {{Ease::Linear, 0.3f, 0.3f},
               {Ease::In, 0.5f, 0.375f},
               {Ease::Out, 0.5f, 0.625f},
               {Ease::InOut, 0.25f, 0.15625f},
               {Ease::InStrong, 0.575f, 0.0633333f},
               {Ease::OutStrong, 0.1421811f, 0.7066917f},
               {Ease::InOutStrong, 0.25f, 0.0483026f},
               {Ease::OutStrong, -1, 0},
               {Ease::InStrong, 2, 1}};
  for (const auto& [ease, time, value] : cases) {
    EXPECT_NEAR(Curve(ease).Evaluate(time), value, 1e-5) << static_cast<int>(ease);
  }
}

class Tweening : public testing::Test {
 protected:
  Action Count(int& counter) {
    return Bind(object, [&counter] { ++counter; });
  }

  // Members are initialised in this order, so the stage exists before the object is created.
  test::Stage stage;
  Object& object = Object::Create("target");
};

TEST_F(Tweening, ATweenReplacesItsRivalWhenItsDelayHasPassed) {
  int replaced = 0;
  int completed = 0;
  Tween::LocalPosition(object, {4, 0, 0},
                       {.duration = 1, .delay = 1, .onComplete = Count(completed)});
  Tween::LocalPosition(object, {0, 2, 0}, {.duration = 2, .onComplete = Count(replaced)});
  Tween::LocalScale(object, Vec3{3}, {.duration = 2, .onComplete = Count(completed)});
  // Hiding the object must not pause its tweens.
  object.Hide();

  stage.Run(1.5f);
  // The rival has raised y to 1 when the delay ends. The new tween starts from there, and halfway
  // to (4, 0, 0) is (2, 0.5, 0).
  EXPECT_THAT(object.LocalPosition(), Near(Vec3{2, 0.5f, 0}, 0.05f));
  stage.Run(1);
  EXPECT_EQ(object.LocalPosition(), Vec3(4, 0, 0));
  // A replaced tween never reports completion; the two completions are the delayed move and the
  // scaling, which has no rival.
  EXPECT_EQ(replaced, 0);
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(Tweens::Current().Count(), 0);
}

TEST_F(Tweening, LoopsRunBackAndForthOrTurnOnUntilTheirOwnerGoes) {
  float value = 0;
  Tween::Value(object, 0.0f, 10, [&](float now) { value = now; },
               {.duration = 1, .loop = Loop::PingPong});
  Tween::RotateBy(object, {0, 40, 0}, {.duration = 0.5f, .loop = Loop::Restart});
  stage.Run(1.25f);
  // After one second up, a quarter of a second back leads from 10 to 7.5.
  EXPECT_NEAR(value, 7.5f, 0.01f);
  // Each restart adds to the last turn: 2.5 rounds x 40 = 100 degrees.
  EXPECT_THAT(EulerAngles(object.LocalRotation()), Near(Vec3{0, 100, 0}, 0.1f));

  object.Destroy();
  stage.Frame();
  EXPECT_NEAR(value, 7.5f, 0.01f);
  EXPECT_EQ(Tweens::Current().Count(), 0);
}

}  // namespace
}  // namespace engine
