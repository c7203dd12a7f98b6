/*
 * Checks that a spline is sampled by distance travelled, in world space, and that loops and single
 * points work.
 */
#include "engine/tween/Spline.h"
#include "support/Near.h"
#include "support/SceneText.h"
#include "support/Stage.h"

namespace engine {
namespace {

using test::Near;

TEST(Spline, IsSampledEvenlyHoweverItsPointsAreSpaced) {
  test::Stage stage;
  auto& spline = test::MakeScene(R"({"position": [0, 5, 0],
      "Spline": {"points": [[0, 0, 0], [1, 0, 0], [4, 0, 0], [10, 0, 0]]}})")
                     .Need<Spline>();
  for (const float fraction : {0.0f, 0.1f, 0.25f, 0.8f, 1.0f}) {
    // The gaps are 1, 3 and 6, so 0.1 of the length is x = 1. Counting by points would give about
    // 0.3.
    EXPECT_THAT(spline.PositionAt(fraction), Near(Vec3{10 * fraction, 5, 0}, 0.01f));
  }
}

TEST(Spline, ALoopClosesAndWraps) {
  test::Stage stage;
  auto& spline = test::MakeScene(R"({"Spline": {"loop": true,
      "points": {"shape": "Circle", "radius": 10, "points": 12}}})")
                     .Need<Spline>();
  EXPECT_THAT(spline.PositionAt(1), Near(Vec3{0, 10, 0}));
  // Fractions past 1 wrap: 1.25 is a quarter turn from the top.
  EXPECT_THAT(spline.PositionAt(1.25f), Near(Vec3{10, 0, 0}));

  spline.points.resize(1);
  // Editing the points directly requires this call. One point has no length, and sampling must
  // still return it.
  spline.RefreshLength();
  EXPECT_THAT(spline.PositionAt(0.5f), Near(Vec3{0, 10, 0}));
}

}  // namespace
}  // namespace engine
