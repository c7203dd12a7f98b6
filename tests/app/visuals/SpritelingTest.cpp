/*
 * Creatures are built from JSON scenes, flown through simulated frames and checked for where they
 * aim and how their bodies move. Three tests look at the targets, which depend on the state that
 * the scene text starts them in, and the others at gravity and at the trail. The swarm comes from
 * a manager that is reached through a static instance, so a scene has to exist before its
 * creatures can be asked for. The camera is added late on purpose where its absence matters.
 */
#include "app/visuals/Spriteling.h"
#include "app/visuals/SpritelingManager.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "support/Near.h"
#include "support/SceneText.h"
#include "support/Stage.h"

namespace aurelith {
namespace {

using namespace engine;
using test::Near;

// The state is the one argument of the format, so the braces of the JSON itself are doubled. The
// creatures exist as soon as this returns: one test reads the first of them before it has run a
// frame.
Object& MakeSwarm(std::string_view state) {
  return test::MakeScene(fmt::format(R"({{
    "SpritelingManager": {{"_totalSpritelings": 5, "_originalSpriteling": {{
      "position": [0, 30, 0], "RigidBody": {{"drag": 3}},
      "Spriteling": {{"_currentState": "{}", "_moveZone": "Zone", "_minAttractDistance": 2}}}}}},
    "children": [{{"name": "Zone", "position": [20, 30, 0], "scale": 2, "BoxCollider": {{"size": [1, 2, 3]}}}}]}})",
                                     state));
}

TEST(Spriteling, ASwarmFliesToItsZoneAndLeavesWithItsScene) {
  test::Stage stage;
  Object& scene = MakeSwarm("RoamingBox");
  stage.Run(10);

  const std::vector<Spriteling*> swarm = SpritelingManager::Instance().Spritelings();
  ASSERT_EQ(swarm.size(), 5);
  for (const Spriteling* creature : swarm) {
    const Vec3 gap = glm::abs(creature->_moveTargetV3 - Vec3{20, 30, 0});
    // The minimum gives the gap back only if no axis passes its limit. A size of {1, 2, 3} at
    // scale 2 reaches {1, 2, 3} to either side of the centre, so a gap of {0.5, 2.5, 1} would
    // become {0.5, 2, 1} and fail.
    EXPECT_EQ(glm::min(gap, Vec3{1, 2, 3}), gap);
    EXPECT_THAT(creature->Owner().Position(), Near(Vec3{20, 30, 0}, 5));
  }

  scene.Destroy();
  stage.Frame();
  EXPECT_EQ(World::Current().ObjectCount(), 0);
}

TEST(Spriteling, ACircleOfOneHeightSwingsBetweenZeroAndTwiceThat) {
  test::Stage stage;
  Object& zone = MakeSwarm("Formation").Child(0);
  // With 4 and 3 each given twice, the target keeps 4 from the zone on the ground plane while its
  // height runs from 0 to 6, which is twice 3.
  SpritelingManager::SetSpritelingCircle(zone, true, 1, 2, 4, 4, 3, 3);
  const Spriteling& creature = *SpritelingManager::Instance().Spritelings()[0];

  std::vector<float> heights;
  for (int frame = 0; frame < 300; ++frame) {
    // 300 frames of 0.05 make 15 seconds, long enough for the swing to come within 0.01 of both
    // its ends.
    stage.Frame(0.05f);
    const Vec3 offset = creature._moveTargetV3 - zone.Position();
    ASSERT_NEAR(std::hypot(offset.x, offset.z), 4, 1e-3f);
    heights.push_back(offset.y);
  }
  EXPECT_NEAR(std::ranges::min(heights), 0, 0.01f);
  EXPECT_NEAR(std::ranges::max(heights), 6, 0.01f);
}

TEST(Spriteling, AimsAtWholeRadiiAroundTheCameraOnceThereIsOne) {
  test::Stage stage;
  MakeSwarm("RandomAroundPlayer");
  stage.Frame();
  const std::vector<Spriteling*> swarm = SpritelingManager::Instance().Spritelings();
  EXPECT_EQ(swarm[0]->_moveTargetV3, Vec3{});

  Object::Create("Camera").Add<Camera>().Owner().SetPosition({100, 0, 0});
  // The targets from before the camera came are still in place at first, so the check waits for
  // new ones.
  stage.Run(7.1f);
  for (const Spriteling* creature : swarm) {
    const float radius = std::hypot(creature->_moveTargetV3.x - 100, creature->_moveTargetV3.z);
    // This passes for a radius of 3, 4, 5 or 6 and nothing between: 4.4 is compared with 4, and 7
    // is held to 6.
    EXPECT_NEAR(radius, std::clamp(std::round(radius), 3.0f, 6.0f), 1e-3f);
  }
}

TEST(Spriteling, CancelsGravityAndIsLiftedOffTheFloor) {
  test::Stage stage;
  // The copies stand at heights 0 and 5. Without forward force, what remains is gravity and the
  // lift, so the low one ends the frame rising at 5 and the high one at rest.
  const Object& scene =
      test::MakeScene(R"({"children": [{"repeat": {"count": 2, "offset": [0, 5, 0]},
    "RigidBody": {}, "Spriteling": {"_currentState": "Formation", "_forwardForce": 0}}]})");
  stage.Frame(0.11f);
  EXPECT_THAT(scene.Child(0).Need<RigidBody>().velocity, Near(Vec3{0, 5, 0}));
  EXPECT_THAT(scene.Child(1).Need<RigidBody>().velocity, Near(Vec3{}));
}

TEST(Spriteling, TakesANewTrailAndCirclesTheCameraByDefault) {
  test::Stage stage;
  MakeSwarm("Formation");
  Spriteling& creature = *SpritelingManager::Instance().Spritelings()[0];
  const Ref<Object> first = Object::Create("First Trail");
  Object& second = Object::Create("Second Trail");
  second.Hide();
  creature.UpdateTrail(*first);
  creature.UpdateTrail(second);
  // No frame has run since the second trail was handed over, so the first must be gone at once and
  // not at the next frame.
  EXPECT_FALSE(first);
  EXPECT_TRUE(second.IsActive());
  EXPECT_EQ(second.Position(), creature.Owner().Position());

  Object& camera = Object::Create("Camera").Add<Camera>().Owner();
  camera.SetPosition({0, 50, 0});
  SpritelingManager::DefaultState();
  stage.Frames(2);
  // The camera is 20 above the height at which the swarm started, so a target left over from the
  // old formation cannot pass.
  EXPECT_THAT(creature._moveTargetV3, Near(camera.Position(), 1.1f));
}

}  // namespace
}  // namespace aurelith
