#include "engine/assets/SceneBundle.h"
#include "scenes/SceneComponents.h"
#include "support/Stage.h"

namespace aurelith {
namespace {

using namespace engine;

TEST(PackagedScenes, TheBasicSceneComesOutOfTheBundle) {
  test::Stage stage;
  const SceneBundle bundle(Outside::AssetsFolder() / "activations.android", SceneComponents());

  const Object* scene = bundle.Instantiate("BasicFrequencyVisualization");

  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->Name(), "BasicFrequencyVisualization");
  EXPECT_GT(scene->ChildCount(), 0);
}

}  // namespace
}  // namespace aurelith
