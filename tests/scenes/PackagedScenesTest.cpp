#include "engine/assets/SceneBundle.h"
#include "scenes/SceneComponents.h"
#include "support/Rig.h"

namespace aurelith {
namespace {

using namespace engine;

TEST(PackagedScenes, ComeOutOfTheBundle) {
  test::Rig rig;
  const SceneBundle bundle(Outside::AssetsFolder() / "activations.android", SceneComponents());

  for (const char* name : {"BasicFrequencyVisualization", "StarGate", "TidePool"}) {
    const Object* scene = bundle.Instantiate(name);
    ASSERT_NE(scene, nullptr) << name;
    EXPECT_EQ(scene->Name(), name);
    EXPECT_GT(scene->ChildCount(), 0);
  }
}

}  // namespace
}  // namespace aurelith
