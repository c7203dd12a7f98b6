/*
 * Checks rotations and turns against directions that can be followed by hand.
 */
#include "engine/core/Math.h"
#include "support/Near.h"

namespace engine {
namespace {

using test::Near;

TEST(Math, EulerAnglesApplyRollThenPitchThenYaw) {
  EXPECT_THAT(Euler(0, 90, 0) * kForward, Near(kRight));
  EXPECT_THAT(Euler(90, 0, 0) * kForward, Near(-kUp));
  // Roll turns right into up, pitch turns up into forward, and yaw turns forward back into right.
  EXPECT_THAT(Euler(90, 90, 90) * kRight, Near(kRight));
  for (const Vec3& angles : {Vec3{10, 200, 30}, Vec3{340, 0, 180}, Vec3{90, 45, 0}, Vec3{}}) {
    EXPECT_THAT(EulerAngles(Euler(angles)), Near(angles, 0.05f));
  }
}

TEST(Math, LookRotationCopesWithStraightUpAndNoDirection) {
  for (const Vec3& direction : {kUp, -kUp, -kForward, Normalized({1, 2, 3})}) {
    EXPECT_THAT(LookRotation(direction) * kForward, Near(direction));
  }
  EXPECT_THAT(LookRotation(kRight) * kUp, Near(kUp));
  EXPECT_EQ(LookRotation({}), Quat{});
}

TEST(Math, TurnsFollowTheGreatCircleEvenBetweenOpposites) {
  EXPECT_THAT(Slerp(kRight, kUp * 3.0f, 0.5f), Near(Normalized({1, 1, 0}) * 2.0f));
  // A plain blend of opposites would pass through zero here.
  EXPECT_NEAR(glm::length(Slerp(kUp, -kUp, 0.5f)), 1, 1e-4);

  Vec3 v = kRight;
  int steps = 0;
  // A half turn of 3.14 radians at 0.1 a step takes 32 steps, while the length needs only 4. The
  // last step must land exactly on the target, or the comparison would never end the loop.
  for (; v != -kRight * 5.0f && steps < 100; ++steps) v = RotateTowards(v, -kRight * 5.0f, 0.1f, 1);
  EXPECT_EQ(steps, 32);
}

}  // namespace
}  // namespace engine
