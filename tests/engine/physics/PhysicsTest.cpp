/*
 * Checks rays against colliders, and bodies under gravity, pushes and drag, with results that can
 * be worked out by hand. Scenes are built from text, and the stage then runs frames while the
 * physics moves in steps of its own.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/Near.h"
#include "support/SceneText.h"
#include "support/Stage.h"

namespace engine {
namespace {

using test::Named;
using test::Near;

TEST(Physics, ARayFindsTheNearestLiveColliderThatItEnters) {
  test::Stage stage;
  // The ray starts inside "Around" and so never enters it. The ball takes the largest axis of its
  // scale, so its radius is 3 and the hit lies at 10 - 3 = 7.
  test::MakeScene(R"({"children": [
    {"name": "Around", "SphereCollider": {"radius": 2}},
    {"name": "Behind", "position": [0, 0, -9], "BoxCollider": {}},
    {"name": "Box", "position": [0, 0, 20], "rotation": [0, 45, 0], "scale": 2, "BoxCollider": {}},
    {"name": "Ball", "position": [0, 0, 10], "scale": [1, 3, 1], "SphereCollider": {"radius": 1}}]})");

  std::optional<RayHit> hit = Physics::Raycast({});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->Name(), "Ball");
  EXPECT_THAT(hit->point, Near(Vec3{0, 0, 7}));

  hit->object->Hide();
  hit = Physics::Raycast({});
  ASSERT_TRUE(hit);
  // The box is 2 wide and turned by 45 degrees, so an edge faces the ray, half a diagonal or 1.414
  // before the centre. The misses below pass just over its half height of 1 and just beside that
  // edge.
  EXPECT_NEAR(hit->distance, 20 - std::sqrt(2.0f), 1e-3f);
  EXPECT_THAT(Named<BoxCollider>("Box").WorldBounds().extents, Near(Vec3{1.4142f, 1, 1.4142f}));
  EXPECT_FALSE(Physics::Raycast({.origin = {0, 1.1f, 0}}));
  EXPECT_FALSE(Physics::Raycast({.origin = {1.5f, 0, 0}}));
}

TEST(Physics, ABodyFallsAlikeAtAnyFrameRate) {
  for (const float frameTime : {1 / 144.0f, 1 / 60.0f, 0.25f}) {
    test::Stage stage;
    const Object& stone = test::MakeScene(R"({"RigidBody": {"mass": 5}})");
    stage.Run(2, frameTime);
    // Half of 9.81 times 2 squared is 19.62, whatever the mass.
    EXPECT_NEAR(stone.Position().y, -9.81f * 2, 0.25f) << frameTime;
  }
}

TEST(Physics, ABodyGlidesBetweenStepsAndGoesOnFromWhereItIsPut) {
  test::Stage stage;
  Object& puck = test::MakeScene(R"({"RigidBody": {"useGravity": false, "velocity": [60, 0, 0]}})");
  stage.Frames(3);
  for (int frame = 0; frame < 12; ++frame) {
    const float before = puck.Position().x;
    stage.Frame();
    // 60 units a second at 60 frames a second make one unit a frame, also in frames that no
    // physics step falls into.
    EXPECT_NEAR(puck.Position().x - before, 1, 1e-3f);
  }

  puck.SetPosition({0, 50, 0});
  stage.Frames(60);
  EXPECT_THAT(puck.Position(), Near(Vec3{60, 50, 0}, 1.5f));
}

TEST(Physics, ASteadyPushMeetsDragAtTheTerminalSpeed) {
  struct Engine : Component {
    void OnFixedUpdate() override { Owner().Need<RigidBody>().AddForce({12, 0, 0}); }
  };
  test::Stage stage;
  Object& boat = test::MakeScene(R"({"RigidBody": {"useGravity": false, "mass": 2, "drag": 3}})");
  boat.Add<Engine>();
  stage.Run(4);
  // The speed settles where drag cancels the push: 12 / (2 * 3) = 2.
  EXPECT_THAT(boat.Need<RigidBody>().velocity, Near(Vec3{2, 0, 0}, 0.1f));
}

}  // namespace
}  // namespace engine
