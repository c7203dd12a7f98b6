/*
 * Particles are put at chosen places on a line, and the lines drawn between near neighbours are
 * then counted and measured. The fixture's scene emits nothing by itself, so the tests decide
 * which particles there are. Line objects are kept for reuse, which is why the tests tell those
 * being drawn from the children that exist. The last test covers fading the particles out.
 */
#include "app/visuals/VantorPlexus.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "support/Near.h"
#include "support/SceneText.h"
#include "support/Stage.h"

namespace aurelith {
namespace {

using namespace engine;
using test::Near;

class VantorPlexusTest : public testing::Test {
 protected:
  /// Adds particles that stand still on the x axis.
  void Place(std::initializer_list<float> places) {
    for (const float x : places) {
      // Emitting one at a time makes the last particle the one just added.
      system.Emit(1);
      system.Particles().back().position = {x, 0, 0};
    }
  }

  // Lines that are not needed stay as children but are not live, so this may return fewer than the
  // child count.
  std::vector<LineRenderer*> Drawn() const {
    std::vector<LineRenderer*> lines = object.GetAllBelow<LineRenderer>();
    std::erase_if(lines, [](const LineRenderer* line) { return !line->IsLive(); });
    return lines;
  }

  // The order of these members matters: the object needs the stage, and the two components are
  // looked up on the object.
  test::Stage stage;
  Object& object = test::MakeScene(R"({"position": [0, 0, 50], "scale": 2,
    "ParticleSystem": {"rate": 0, "lifetime": 100, "size": 3, "startColor": "#ff0000",
                       "colorOverLife": ["#ffffff"]},
    "VantorPlexus": {"maxDistance": 3, "alphaMaxDistance": 1, "_alphaMod": 0.5, "alwaysUpdate": true,
      "widthFromParticle": 0.5, "colourFromParticle": 0.25, "lineRendererTemplate":
        {"LineRenderer": {"color": "#0000ff", "startWidth": 0.5, "endWidth": 1, "widthMultiplier": 2}}}})");
  ParticleSystem& system = object.Need<ParticleSystem>();
  VantorPlexus& plexus = object.Need<VantorPlexus>();
};

TEST_F(VantorPlexusTest, JoinsNearParticlesWithLinesThatTakeAfterThem) {
  // Within the limit of 3 lie the pairs 0-1, 0-3 and 1-3, in that order; 10 is 7 away from its
  // nearest neighbour. The object's scale of 2 puts the last pair at x = 2 and x = 6.
  Place({0, 1, 3, 10});
  stage.Frame();

  const std::vector<LineRenderer*> lines = Drawn();
  ASSERT_EQ(lines.size(), 3);
  EXPECT_THAT(lines[2]->positions, testing::ElementsAre(Vec3{2, 0, 50}, Vec3{6, 0, 50}));
  EXPECT_THAT(lines[0]->startColor, Near(Color{0.25f, 0, 0.75f, 1}));
  EXPECT_EQ(lines[0]->startWidth, 2);
  EXPECT_EQ(lines[0]->endWidth, 2.5f);
  EXPECT_EQ(lines[1]->endColor.a, 0);
  // Squared lengths set the fade: (9 - 4) / (9 - 1) = 5/8 for a length of 2, squared to 25/64 and
  // halved by _alphaMod. A length of 3 gives 0.
  EXPECT_FLOAT_EQ(lines[2]->endColor.a, 25.0f / 64 * 0.5f);
}

TEST_F(VantorPlexusTest, KeepsToItsLimitsAndRestsOutOfView) {
  Place({0, 0.1f, 0.2f, 0.3f, 0.4f});
  stage.Frame();
  EXPECT_EQ(Drawn().size(), 10);

  plexus.maxConnections = 1;
  stage.Frame();
  // Five particles make 10 pairs. With one connection each, a particle joins a later one, and the
  // last has none left to join, which gives 4.
  EXPECT_EQ(Drawn().size(), 4);
  EXPECT_EQ(object.ChildCount(), 10);

  plexus.alwaysUpdate = false;
  plexus.maxConnections = 5;
  plexus.maxLineRenderers = 6;
  // No camera exists yet, so the 4 old lines stay as they were, but the new cap still trims the 10
  // children to 6. Once there is a view, the cap also bounds what is drawn.
  stage.Frame();
  EXPECT_EQ(Drawn().size(), 4);
  EXPECT_EQ(object.ChildCount(), 6);

  Object::Create("Camera").Add<Camera>();
  stage.Frame();
  EXPECT_EQ(Drawn().size(), 6);
  plexus.SetEnabled(false);
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(VantorPlexusTest, AFadeFollowsEachParticleAndRevivesNone) {
  Place({0, 1});
  system.Particles()[0].lifetime = 0.2f;
  system.Particles()[1].startColor = {0, 1, 0, 0.4f};
  // The fade covers the particles present now. The first dies during it and must stay dead, the
  // second goes from its own 0.4 to 0.2 by half time, and the one placed afterwards keeps its
  // alpha of 1.
  plexus.FadeOut(2);
  Place({2});

  stage.Run(1);
  ASSERT_EQ(system.Particles().size(), 2);
  EXPECT_THAT(system.Particles()[0].startColor, Near(Color{0, 1, 0, 0.2f}, 0.01f));
  EXPECT_EQ(system.Particles()[1].startColor.a, 1);

  // 2.1 seconds have passed in total, just over the fade's 2, and the object hides although a
  // particle still lives.
  stage.Run(1.1f);
  EXPECT_FALSE(object.IsShown());
}

}  // namespace
}  // namespace aurelith
