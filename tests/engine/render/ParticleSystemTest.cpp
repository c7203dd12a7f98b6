/*
 * Runs particle systems and a trail on a test stage and compares what they hold with numbers
 * worked out by hand. Systems are built from scene text, then either emit by themselves while the
 * stage runs or are filled at once through Emit. Positions are stored in simulation space, so
 * tests that care about the world go through SimulationToWorld first.
 */
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Trail.h"
#include "support/Near.h"
#include "support/SceneText.h"
#include "support/Stage.h"

namespace engine {
namespace {

using test::Near;

ParticleSystem& MakeSystem(std::string_view fields) {
  // Doubled braces are literal ones to fmt, so the fields land inside the inner object of the
  // scene text.
  return test::MakeScene(fmt::format(R"({{"ParticleSystem": {{{}}}}})", fields))
      .Need<ParticleSystem>();
}

Vec3 FirstInWorld(const ParticleSystem& system) {
  return system.SimulationToWorld() * Vec4{system.Particles().front().position, 1};
}

TEST(ParticleSystem, KeepsItsRateAndLimitAndLeavesTheSharedGeneratorAlone) {
  test::Stage stage;
  Random::Seed(7);
  const float undisturbed = Random::Float(0, 1);
  // Seeding again rewinds the shared generator. If a system drew from it, the number at the end of
  // the test would no longer equal the first one.
  Random::Seed(7);

  auto& cold = MakeSystem(R"("rate": 20, "lifetime": 5)");
  auto& warm = MakeSystem(R"("rate": 20, "lifetime": 5, "prewarm": true)");
  auto& full = MakeSystem(R"("rate": 1e6, "maxParticles": 30)");
  stage.Run(1);
  EXPECT_NEAR(cold.Particles().size(), 20, 1);
  // Prewarming starts at the steady state, 20 a second x 5 seconds = 100, while the cold system
  // has had one second to make 20.
  EXPECT_NEAR(warm.Particles().size(), 100, 3);
  EXPECT_EQ(full.Particles().size(), 30);
  EXPECT_NE(cold.Particles()[0].position, full.Particles()[0].position);
  EXPECT_EQ(Random::Float(0, 1), undisturbed);

  warm.emitting = false;
  stage.Run(2.5f);
  // Particles alive when emission stops live out their time: after 2.5 of 5 seconds, half of the
  // 100 are left.
  EXPECT_NEAR(warm.Particles().size(), 50, 3);
  cold.Owner().Hide();
  EXPECT_TRUE(cold.Particles().empty());
}

TEST(ParticleSystem, ShapesAreFilledToTheirEdges) {
  const struct {
    const char* type;
    Vec3 reach;
    float nearest;
  } cases[] = {{"Sphere", {4, 2, 2}, 0}, {"Shell", {4, 2, 2}, 2},     {"Circle", {4, 2, 0}, 0},
               {"Ring", {4, 2, 0}, 2},   {"Box", {1, 0.5f, 0.5f}, 0}, {"Edge", {4, 0, 0}, 0}};
  test::Stage stage;
  for (const auto& shape : cases) {
    auto& system = MakeSystem(
        fmt::format(R"("shape": {{"type": "{}", "radius": 2, "scale": [2, 1, 1]}})", shape.type));
    // Emitting by hand without running a frame leaves the particles where the shape put them.
    system.Emit(1000);
    Vec3 reach;
    float nearest = 100;
    for (const Particle& particle : system.Particles()) {
      reach = glm::max(reach, glm::abs(particle.position));
      nearest = std::min(nearest, glm::length(particle.position));
    }
    EXPECT_THAT(reach, Near(shape.reach, 0.3f)) << shape.type;
    EXPECT_NEAR(nearest, shape.nearest, 0.5f) << shape.type;
  }
}

TEST(ParticleSystem, SpaceAndScalingModeDecideWhereAParticleIs) {
  // In expected, x is the distance from the source at birth: 2 x 3 = 6 when parent scales count, 3
  // when only the source's own does. The y and z are the shift the particle takes over from what
  // it follows.
  const struct {
    const char* space;
    const char* mode;
    Vec3 expected;
  } cases[] = {{"Local", "Hierarchy", {6, 10, 0}},
               {"Local", "Local", {3, 10, 0}},
               {"Local", "Shape", {3, 10, 0}},
               {"World", "Hierarchy", {6, 0, 0}},
               {"Custom", "Local", {3, 0, 20}}};
  for (const auto& test : cases) {
    // The loop variable hides the namespace of the same name, but a lookup before :: skips
    // variables, so this still resolves.
    test::Stage stage;
    Object& scene = test::MakeScene(fmt::format(R"({{"scale": 2, "children": [
      {{"name": "Frame"}},
      {{"name": "Source", "scale": 3, "ParticleSystem": {{"shape": {{"type": "Shell"}},
        "simulationSpace": "{}", "scalingMode": "{}", "customSpace": "Frame"}}}}]}})",
                                                test.space, test.mode));
    auto& system = test::Named<ParticleSystem>("Source");
    system.Emit(1);
    // The direction is random, so it is read while source and frame both still stand at the
    // origin.
    const Vec3 direction = glm::normalize(FirstInWorld(system));
    system.Owner().SetPosition({0, 10, 0});
    scene.Child(0).SetPosition({0, 0, 20});
    EXPECT_THAT(FirstInWorld(system),
                Near(direction * test.expected.x + test.expected * Vec3{0, 1, 1}))
        << test.space << " " << test.mode;
  }
}

TEST(ParticleSystem, AParticleSwirlsDriftsAndChangesOverItsLife) {
  test::Stage stage;
  auto& system = MakeSystem(R"("rate": 0, "burst": 1, "lifetime": 4, "size": 2,
    "shape": {"type": "Ring", "radius": 5}, "swirl": 90, "drift": [0, 0, 1], "startColor": "#ff0000",
    "colorOverLife": ["#ffffff", "#ffffff00"], "sizeOverLife": "Linear")");
  // A frame of no length lets the burst out without ageing it, so start is the position at birth.
  stage.Frame(0);
  const Vec3 start = FirstInWorld(system);
  stage.Run(2);
  // Two seconds at 90 degrees each make a half turn, which negates x and y, and the drift adds 2
  // in z. That is also half the lifetime, so alpha and size are halved below.
  EXPECT_THAT(FirstInWorld(system), Near(Vec3{-start.x, -start.y, 2}, 0.01f));
  EXPECT_THAT(system.CurrentColor(system.Particles()[0]), Near(Color{1, 0, 0, 0.5f}));
  EXPECT_NEAR(system.CurrentSize(system.Particles()[0]), 1, 1e-3f);
}

TEST(Trail, CoversExactlyItsTimeAndShrinksAwayAtRest) {
  test::Stage stage;
  Object& comet = test::MakeScene(R"({"Trail": {"time": 0.51}})");
  const std::vector<Vec3>& points = comet.Need<Trail>().Points();
  for (int frame = 1; frame <= 100; ++frame) {
    comet.SetPosition({frame, 0, 0});
    stage.Frame();
    // The trail needs about 31 frames to reach its full length; before that its end is still the
    // starting point.
    if (frame < 40) continue;
    ASSERT_EQ(points.front().x, frame);
    // At one unit a frame, 0.51 seconds x 60 frames = 30.6 units. The fraction shows that the end
    // is cut between two recorded positions.
    ASSERT_NEAR(points.back().x, frame - 30.6f, 0.01f);
  }
  stage.Run(0.6f);
  // After a rest longer than the trail's time, only the head is left.
  EXPECT_EQ(points.size(), 1);
}

}  // namespace
}  // namespace engine
