/*
 * Scenes are read from zip archives that the tests write into the stage's data folder. A scene
 * that cannot be used comes back as null with a logged message, so the tests check the log as well
 * as the result. The last test damages an archive many times over and accepts a missing scene, but
 * not an altered one.
 */
#include <fstream>
#include <map>

#include <zip.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SceneBundle.h"
#include "engine/core/World.h"
#include "platform/Files.h"
#include "support/Mutator.h"
#include "support/Stage.h"

namespace engine {
namespace {

class SceneBundleTest : public testing::Test {
 protected:
  // libzip keeps pointers to the texts and reads them in zip_close, so the entries must live until
  // then. They do, as the loop refers to the caller's map and copies nothing.
  void Pack(const std::map<std::string, std::string>& entries) {
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, text] : entries) {
      zip_file_add(archive, name.c_str(), zip_source_buffer(archive, text.data(), text.size(), 0),
                   0);
    }
    ASSERT_EQ(zip_close(archive), 0);
  }

  test::Stage stage;
  // The path is built from the stage, which therefore has to be declared first.
  const std::filesystem::path file = stage.DataFolder() / "scenes.zip";
  const std::shared_ptr<const ComponentRegistry> registry = std::make_shared<ComponentRegistry>();
};

TEST_F(SceneBundleTest, AFaultySceneIsLoggedByNameAndCountsAsMissing) {
  // Nothing has been packed yet, so the archive itself is missing here.
  EXPECT_EQ(SceneBundle(file, registry).Instantiate("Good"), nullptr);
  EXPECT_EQ(stage.Logged("scenes.zip cannot be opened"), 1);

  Pack({{"Good.json", "{}"},
        {"Cut.json", R"({"scale": [1,)"},
        {"Typo.json", R"({"children": [{"scal": 1}]})"},
        {"Bomb.json", std::string(2'000'000, ' ') + "{}"}});
  // The spaces of the oversized scene shrink to very little in the archive, so the limit has to
  // apply to the unpacked size of just over 2,000,000 bytes.
  const SceneBundle bundle(file, registry);
  for (const auto& [scene, problem] : {std::pair{"Absent", "there is no such scene"},
                                       {"Cut", "scale: parse error at line 1"},
                                       {"Typo", "children[0].scal: there is no such field"},
                                       {"Bomb", "the file is too large"}}) {
    EXPECT_EQ(bundle.Instantiate(scene), nullptr);
    EXPECT_EQ(stage.Logged(fmt::format("Scene \"{}\" of scenes.zip: {}", scene, problem)), 1)
        << scene;
  }
  EXPECT_EQ(World::Current().ObjectCount(), 0);

  // The bundle is a temporary that is gone by the end of this statement, so the template must hold
  // whatever it needs to be instantiated later.
  const Template outlivesItsBundle = SceneBundle(file, registry).Load("Good");
  EXPECT_EQ(outlivesItsBundle.Instantiate().Name(), "Good");
}

TEST_F(SceneBundleTest, ADamagedArchiveNeverGivesAChangedScene) {
  const std::string tag = "the quick brown fox jumps over the lazy dog";
  Pack({{"Scene.json", R"({"tag": ")" + tag + R"("})"}});
  test::Mutator mutator(*platform::ReadFile(file));
  const auto outcome = mutator.Feed(500, [&](const std::string& bytes) {
    // The stream is a temporary too: it closes at the end of the statement, so the bytes are on
    // disk before the bundle opens the file.
    std::ofstream(file, std::ios::binary) << bytes;
    const Object* scene = SceneBundle(file, registry).Instantiate("Scene");
    // Throwing makes a missing scene count as refused. Damage may also miss what the scene depends
    // on, and then the tag must be whole.
    if (!scene) throw std::runtime_error("missing");
    EXPECT_EQ(scene->Tag(), tag);
  });
  // Both counts must be above zero, or one of the two outcomes was never tried.
  EXPECT_GT(outcome.accepted, 0);
  EXPECT_GT(outcome.refused, 0);
}

}  // namespace
}  // namespace engine
