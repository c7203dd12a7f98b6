/*
 * A four-dimensional cube is turned, projected to three dimensions and drawn as closed loops of
 * four edges, and the results are compared with corners worked out by hand. The loops come from a
 * registered template, which the fixture supplies before a test makes its scene. Two smaller tests
 * cover the effect fitted along an edge and the matrix product.
 */
#include <set>

#include "app/visuals/MatrixMaths.h"
#include "app/visuals/Tesseract.h"
#include "app/visuals/TesseractLineFizzle.h"
#include "app/visuals/TesseractLineLoop.h"
#include "engine/assets/Templates.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "support/Near.h"
#include "support/SceneText.h"
#include "support/Stage.h"

namespace aurelith {
namespace {

using namespace engine;
using test::Near;

class TesseractTest : public testing::Test {
 protected:
  // The stage is a member and so exists before this body runs. In the assignment the right side is
  // evaluated first, which adds the LineRenderer before the loop that refers to it.
  TesseractTest() {
    Templates::Register(Tesseract::kLoopTemplate, [](Object& object) {
      object.Add<TesseractLineLoop>().lr = object.Add<LineRenderer>();
    });
  }

  test::Stage stage;
};

TEST_F(TesseractTest, ItsLoopsDrawEachOfThe32EdgesOnceAndGoWithIt) {
  Object& object = test::MakeScene(R"({"Tesseract": {"projectionDistance": 2, "scale": 30}})");
  auto& tesseract = object.Need<Tesseract>();
  stage.Frames(2);
  // A corner is scaled by 30 / (2 - w). At w = -1 that is 30 / 3 = 10, and at w = 1 it is 30 / 1 =
  // 30, hence the two sizes.
  EXPECT_THAT(tesseract.projectedPoints.at(1), Near(Vec3{-10, -10, 10}));
  EXPECT_THAT(tesseract.projectedPoints.at(15), Near(Vec3{30, 30, -30}));

  const auto corner = [&](const Vec3& point) {
    // The comparison is exact, so a line has to hold the very values of the projected corners. A
    // point that matches none gets an index one past the last.
    return std::ranges::find(tesseract.projectedPoints, point) - tesseract.projectedPoints.begin();
  };
  // Sets inside a set count an edge once whichever way it is drawn. Corners lie at -1 or 1 on each
  // axis, so a distance of 2 means that two of them differ on a single axis.
  std::set<std::set<std::ptrdiff_t>> edges;
  for (const LineRenderer* line : object.GetAllBelow<LineRenderer>()) {
    for (int i = 0; i < 4; ++i) {
      const auto a = corner(line->positions.at(i));
      const auto b = corner(line->positions.at((i + 1) % 4));
      EXPECT_EQ(glm::distance(tesseract.points.at(a), tesseract.points.at(b)), 2);
      edges.insert({a, b});
    }
  }
  EXPECT_EQ(edges.size(), 32);

  tesseract.Destroy();
  stage.Frame();
  EXPECT_EQ(object.ChildCount(), 0);
}

TEST_F(TesseractTest, TurnsThroughItsPlanesInOrder) {
  const auto& tesseract = test::MakeScene(R"({"Tesseract": {"scale": 1, "scaleX": 2, "scaleW": 0.5,
      "angleIncXY": 0.1, "angleIncXZ": 0.2, "angleIncYZ": 0.3, "angleIncZW": 0.4, "angleIncYW": 0.5}})")
                              .Need<Tesseract>();
  // The increments are angles per second, so one second turns ZW by 0.4. Turns in different planes
  // do not commute: the expected point takes them in the order ZW, YW, XY, XZ, YZ and would come
  // out elsewhere in another.
  stage.Run(1);

  Vec4 p{1, -1, -1, -1};
  const auto turn = [](float& a, float& b, float angle) {
    // The pair is complete before it is assigned, so the second formula still sees the old value
    // of a.
    std::tie(a, b) = std::pair{a * std::cos(angle) - b * std::sin(angle),
                               a * std::sin(angle) + b * std::cos(angle)};
  };
  turn(p.z, p.w, 0.4f);
  turn(p.y, p.w, 0.5f);
  turn(p.x, p.y, 0.1f);
  turn(p.x, p.z, 0.2f);
  turn(p.y, p.z, 0.3f);
  // The axis scales apply after the turns: x is doubled and w halved. The 3 is the projection
  // distance when the scene gives none.
  EXPECT_THAT(tesseract.projectedPoints.at(3), Near(Vec3{2 * p.x, p.y, p.z} / (3 - p.w / 2)));
}

TEST_F(TesseractTest, AFizzleIsFittedToAnEdge) {
  Object& object = test::MakeScene(R"({
    "TesseractLineFizzle": {"_particleSystems": ["Edge", "Box", "Sphere"]},
    "children": [{"repeat": 3, "name": {"each": ["Edge", "Box", "Sphere"]},
                  "ParticleSystem": {"shape": {"type": {"each": ["Edge", "Box", "Sphere"]}}}}]})");
  // The ends at x = 8 and x = 2 have their middle at 5 and lie 6 apart. The edge shape takes half
  // of that as its radius, the box the whole as its x scale, and the sphere keeps its 1.
  TesseractLineLoop::SetLineFizzle({8, 1, 0}, {2, 1, 0}, object.Need<TesseractLineFizzle>());
  EXPECT_THAT(object.Position(), Near(Vec3{5, 1, 0}));
  EXPECT_THAT(object.Forward(), Near(kRight));
  EXPECT_EQ(test::Named<ParticleSystem>("Edge").shape.radius, 3);
  EXPECT_EQ(test::Named<ParticleSystem>("Box").shape.scale, Vec3(6, 1, 1));
  EXPECT_EQ(test::Named<ParticleSystem>("Sphere").shape.radius, 1);
}

TEST_F(TesseractTest, MatricesThatDoNotMeetHaveNoProduct) {
  const MatrixMaths::Matrix wide(3, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  // The values fill the matrix row by row, so the first entry is 1*1 + 2*0 + 3*2 = 7. The fourth
  // column adds nothing to a Vec3.
  EXPECT_EQ(MatrixMaths::MatMul(wide, Vec3{1, 0, 2}), Vec3(7, 19, 31));
  EXPECT_FALSE(MatrixMaths::MatMul(wide, wide));
  EXPECT_EQ(stage.Logged("colums of a must meet rows of b"), 1);
}

}  // namespace
}  // namespace aurelith
