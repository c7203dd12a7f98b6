/*
 * Checks effects that shape lines and meshes over time or from a description in scene text.
 * Envelopes and waves are run for a chosen time in frames of 0.25 seconds, and the resulting
 * vertices or positions are compared with values worked out from the text. Lofts are built at
 * once, or refused with a SceneError.
 */
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "support/Near.h"
#include "support/RenderProps.h"
#include "support/SceneText.h"
#include "support/Stage.h"

namespace engine {
namespace {

using test::Near;

TEST(Envelope, WaitsThenFadesDrawsAndMovesWhatLiesBelowItAndStartsOverWhenShownAgain) {
  test::Stage stage;
  const View view = test::AddCamera(100).ViewFor({540, 960});
  Object& scene = test::MakeScene(R"({
    "Envelope": {"delay": 1, "duration": 2, "opacity": "Linear", "drawn": "Linear"},
    "children": [{"position": [0, 1, 0], "LineRenderer": {"positions": [[0, 0, 0], [0, 8, 0]]},
                  "Envelope": {"duration": 4, "loop": true, "tint": ["#ff000080"],
                               "shift": [0, -2, 0], "way": "Linear"}}]})");
  Batcher batcher;
  // Returns a copy, so that one moment can be kept and compared with a later one.
  const auto vertices = [&] {
    batcher.Collect(Layer::World, view);
    return batcher.Batches().empty() ? std::vector<MeshVertex>{} : batcher.Batches()[0]->vertices;
  };
  EXPECT_TRUE(vertices().empty());

  stage.Run(2, 0.25f);
  const std::vector<MeshVertex> half = vertices();
  ASSERT_FALSE(half.empty());
  // After its delay the outer envelope is at (2 - 1) / 2, one half, which halves the tint's alpha
  // of 128 / 255 to 0.251. The inner one is at 2 / 4, so half its shift of -2 takes the child from
  // 1 to 0.
  EXPECT_THAT(half.back().color, Near(Color{1, 0, 0, 0.251f}));
  EXPECT_THAT(scene.Child(0).Position(), Near(Vec3{}));

  // Exactly one round of the inner loop, so the child stands at the same height again. Only the
  // line has changed, from half drawn to fully drawn.
  stage.Run(4, 0.25f);
  EXPECT_NEAR(vertices().back().position.y, 2 * half.back().position.y, 0.005f);

  scene.Hide();
  scene.Show();
  EXPECT_TRUE(vertices().empty());
  EXPECT_THAT(scene.Child(0).Position(), Near(Vec3{0, 1, 0}));
}

TEST(LineWaves, SwingAboutTheLineWithoutPilingUp) {
  test::Stage stage;
  const auto& line = test::MakeScene(R"({
    "LineRenderer": {"shape": "Circle", "radius": 10, "points": 4},
    "LineWaves": {"waves": [{"crests": 2, "outward": 2, "period": 4}, {"lift": 1, "travel": 4}]}})")
                         .Need<LineRenderer>();
  stage.Run(5, 0.25f);
  // Two crests around the circle put neighbouring points in opposite phase, so one moves out to 12
  // and the next in to 8. Were offsets added to the last frame's positions, twenty frames would
  // carry them much further.
  EXPECT_THAT(line.positions[0], Near(Vec3{0, 12, 0}));
  EXPECT_THAT(line.positions[1], Near(Vec3{8, 0, 1}));
}

TEST(Loft, JoinsStrokesOfAnyLengthAndRefusesWhatItCannotBuild) {
  const test::Stage stage;
  const auto make = [](std::string_view keys) -> Object& {
    return test::MakeScene(
        fmt::format(R"({{"MeshRenderer": {{"mesh": {{"shape": "Loft", {}}}}}}})", keys));
  };
  const Mesh& cone = *make(R"("strokes": [{"shape": "Polygon", "sides": 4}, [[0, 0, 2]]],
                              "across": ["#ff0000", "#0000ff"])")
                          .Need<MeshRenderer>()
                          .mesh;
  // The closed square has five points, its first one repeated, and the tip is stretched to match:
  // five columns of two rows. So 8 repeats 0, and 3 is the tip end of the second column.
  ASSERT_EQ(cone.Vertices().size(), 10);
  EXPECT_THAT(cone.Vertices()[8], Near(cone.Vertices()[0]));
  EXPECT_THAT(cone.Vertices()[3], Near(Vec3{0, 0, 2}));
  EXPECT_THAT(cone.Colors()[3], Near(Color{0, 0, 1}));

  // A single stroke, an empty stroke, and a grid of 9000 by 9000, or 81 million vertices.
  for (const char* keys :
       {R"("strokes": [[[0, 0, 0]]])", R"("strokes": [[[0, 0, 0]], []])",
        R"("rows": 9000, "strokes": [{"shape": "Circle", "points": 9000}, [0]])"}) {
    EXPECT_THROW(make(keys), SceneError) << keys;
  }
}

}  // namespace
}  // namespace engine
