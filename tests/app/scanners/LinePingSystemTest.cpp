/*
 * Tests first the sampled paths and then the component that animates along them. The component
 * turns its points into samples, and either slides a window of them through a line or moves a
 * marker along them. Frames are stepped by hand, so positions can be predicted exactly.
 */
#include "app/scanners/LinePingSystem.h"
#include "support/Carrying.h"
#include "support/Near.h"
#include "support/Stage.h"

namespace aurelith {
namespace {

using test::Carrying;
using test::Near;
using testing::ElementsAre;

TEST(PingPoint, SamplesStraightAndCurvedPaths) {
  // The straight path leaves out its end: samples fall at 0, 0.25, 0.5 and 0.75.
  EXPECT_THAT(
      PingPoint({}, kRight, 0.25f).points,
      ElementsAre(Near(Vec3{}), Near(kRight * 0.25f), Near(kRight * 0.5f), Near(kRight * 0.75f)));
  EXPECT_THAT(PingPoint(kUp, kUp, 0.25f).points, ElementsAre());

  const Vec3 centre{0, 0, 5};
  // One radian per step fits once into a quarter turn of 1.571, giving cos 1 and sin 1; the end is
  // then added exactly.
  EXPECT_THAT(PingPoint(kRight, kUp, centre, 1).points,
              ElementsAre(Near(centre + kRight), Near(Vec3{0.5403f, 0.8415f, 5}), centre + kUp));
}

TEST(PingPoint, AnyStepGivesABoundedPathThatArrives) {
  const Vec3 start{40, 0, 0};
  // Steps that would never reach the end must still produce a limited number of samples.
  for (const float step : {0.0f, -1.0f, 1e-30f, std::nanf("")}) {
    for (const PingPoint& path :
         {PingPoint(start, -start, step), PingPoint(start, -start, {}, step)}) {
      ASSERT_GT(path.points.size(), 2) << step;
      EXPECT_LE(path.points.size(), PingPoint::kMaxSamples) << step;
      EXPECT_THAT(path.points.end()[-2], Near(-start, 5)) << step;
    }
  }
}

TEST(LinePingSystem, ATrailEntersSlidesAndLeavesOnceThereAreTwoPoints) {
  test::Stage stage;
  auto& line = Carrying<LineRenderer>();
  auto& pings = Carrying<LinePingSystem>([&](auto& c) {
    c.lineRenderer = line;
    c._pingPoints = {{}};
    c.segDistance = 1;
    c._length = 5;
    c._speed = 2;
    c._pauseTime = 1;
  });
  stage.Frames(3);
  EXPECT_TRUE(line.positions.empty());

  pings.AddPoint({10, 0, 0});
  std::vector<std::size_t> lengths;
  for (int frame = 0; frame < 10; ++frame, stage.Frame()) lengths.push_back(line.positions.size());
  // The head advances two samples a frame along ten, with five visible. At the far end three
  // remain, and then nothing, since one sample alone makes no line.
  EXPECT_THAT(lengths, ElementsAre(2, 4, 5, 5, 5, 3, 0, 0, 0, 0));

  ASSERT_TRUE(stage.RunUntil([&] { return !line.positions.empty(); }, 1.1f));
  // After the pause the next trail starts from the other end.
  EXPECT_THAT(line.positions, ElementsAre(Near(Vec3{10, 0, 0}), Near(Vec3{9, 0, 0})));
}

TEST(LinePingSystem, AMarkerKeepsItsSpeedAcrossSamplesAndResumesAfterBeingHidden) {
  test::Stage stage;
  Object& marker = Object::Create("Marker");
  Object& goal = Object::Create("Goal");
  goal.SetPosition({0, 10, 0});
  auto& line = Carrying<LineRenderer>();
  auto& pings = Carrying<LinePingSystem>([&](auto& c) {
    c._renderMode = LinePingSystem::RenderMode::Point;
    c.lineRenderer = line;
    c.pointRenderer = marker;
    c._pingPoints = {{}};
    c._transformsToTurnIntoPoints = {goal};
    c._speedf = 3;
  });
  EXPECT_FALSE(line.Owner().IsShown());
  // Three units a second for two seconds make 6, however the samples are spaced.
  stage.Run(2, 0.25f);
  EXPECT_THAT(marker.Position(), Near(Vec3{0, 6, 0}));

  pings.Owner().Hide();
  pings.Owner().Show();
  stage.Frame(0.25f);
  // The marker is near the start again, not at 6 and beyond.
  EXPECT_THAT(marker.Position(), Near(Vec3{0, 1.5f, 0}));
}

}  // namespace
}  // namespace aurelith
