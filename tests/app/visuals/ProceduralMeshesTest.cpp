/*
 * Checks generated geometry by its counts, by chosen vertices and by how neighbouring parts meet.
 * The medicine wheel is built from a scene described as text, with two splines as input and four
 * quadrants that each get a line and a mesh. The sky sphere, the tangent helper and the
 * tetrahedron are called directly. The expected numbers follow from the resolutions, so changing a
 * resolution or the vertex order means working them out again.
 */
#include "app/visuals/DynaSphere.h"
#include "app/visuals/GeometryGenerator.h"
#include "app/visuals/MedicineWheel.h"
#include "app/visuals/MeshHelper.h"
#include "app/visuals/TetrahedronLR.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Spline.h"
#include "support/Near.h"
#include "support/SceneText.h"
#include "support/Stage.h"

namespace aurelith {
namespace {

using namespace engine;
using test::Named;
using test::Near;

// Builds a wheel whose quadrants have an inner arc of 3 points, an outer arc of 5 and a band of 2
// rows. The splines get their points after the scene exists, so this has to happen before the
// first frame, in which the wheel is generated. The wheel stands away from the origin, which shows
// that the results are in local coordinates.
MedicineWheel& MakeWheel() {
  Object& scene = test::MakeScene(R"({"position": [7, 7, 7],
    "MedicineWheel": {"_innerCircleSpline": "In", "_outerCircleSpline": "Out", "_innerCircle": "N",
      "_innerResolution": 3, "_outerResolution": 5, "_doubleMeshResolution": 2,
      "_nQuadrant": "N", "_eQuadrant": "E", "_sQuadrant": "S", "_wQuadrant": "W",
      "_nQuadrantMesh": "N", "_eQuadrantMesh": "E", "_sQuadrantMesh": "S", "_wQuadrantMesh": "W",
      "_generateMedicineWheel": true},
    "children": [
      {"repeat": 2, "name": {"each": ["In", "Out"]}, "rotation": [0, 0, {"each": [0, 180]}], "Spline": {"loop": true}},
      {"repeat": 4, "name": {"each": ["N", "E", "S", "W"]}, "LineRenderer": {}, "MeshRenderer": {}}]})");
  Named<Spline>("In").points = GeometryGenerator::GenerateCircle(16, 5);
  Named<Spline>("Out").points = GeometryGenerator::GenerateCircle(16, 10);
  return scene.Need<MedicineWheel>();
}

TEST(MedicineWheel, BuildsItsQuadrantsOnceAndTheWestJoinsTheNorth) {
  test::Stage stage;
  MakeWheel();
  stage.Frames(2);
  EXPECT_EQ(stage.Logged("generating medecine wheel"), 1);
  // One line for the whole wheel and seven for each of the four quadrants. The second frame adds
  // none.
  EXPECT_EQ(stage.device.log.size(), 1 + 4 * 7);

  const std::vector<Vec3>& west = Named<LineRenderer>("W").positions;
  const std::vector<Vec3>& north = Named<LineRenderer>("N").positions;
  // Indices 0 to 2 are the inner arc and 3 to 7 the outer one, so 1 and 5 are the midpoints of the
  // two.
  ASSERT_EQ(west.size(), 8);
  EXPECT_THAT(west[1], Near(Vec3{5, 0, 0}));
  EXPECT_THAT(west[5], Near(Vec3{10, 0, 0}));
  // The outline runs along the inner arc and returns along the outer. Where the west's inner arc
  // ends, the north begins, and where the west's outer arc begins, the north ends.
  EXPECT_THAT(west[2], Near(north.front()));
  EXPECT_THAT(west[3], Near(north.back()));

  const Mesh& band = *Named<MeshRenderer>("N").mesh;
  // Five columns of two vertices make 10, and the four cells between them take two triangles each:
  // 4 * 2 * 3 = 24 indices. Vertex 4 opens the middle column.
  ASSERT_EQ(band.Vertices().size(), 10);
  EXPECT_EQ(band.Indices().size(), 24);
  EXPECT_THAT(band.Vertices()[4], Near(Vec3{0, 0, 10}));
  EXPECT_THAT(band.Normals(), testing::Each(Near(kUp)));
}

TEST(MedicineWheel, TooLowAResolutionIsLoggedAndBuildsNothing) {
  test::Stage stage;
  MedicineWheel& wheel = MakeWheel();
  wheel._outerResolution = 1;
  wheel._doubleMeshResolution = 0;
  stage.Frame();
  // Each of the four quadrants reports twice, once for its outline and once for its band.
  EXPECT_EQ(stage.Logged("a resolution of"), 8);
  EXPECT_TRUE(Named<LineRenderer>("N").positions.empty());
  EXPECT_FALSE(Named<MeshRenderer>("N").mesh);

  // The inner resolution is still 3, so this part works on its own. The spline merely approximates
  // a circle between its points, hence the tolerance.
  wheel.GenerateInnerCircle();
  EXPECT_THAT(Named<LineRenderer>("N").positions,
              testing::Pointwise(testing::Truly([](const auto& pair) {
                                   return test::Gap(std::get<0>(pair), std::get<1>(pair)) < 0.02f;
                                 }),
                                 GeometryGenerator::GenerateCircle(3, 5)));
}

TEST(DynaSphere, FacesInwardsAndIsColouredByLatitude) {
  test::Stage stage;
  Object& sky = test::MakeScene(R"({"MeshRenderer": {},
    "DynaSphere": {"_radius": 2.5, "_skyGradient": ["#ff0000", "#0000ff"]}})");
  // Held weakly, so the check below shows that generating again frees the mesh it replaces.
  const std::weak_ptr<Mesh> first = sky.Need<MeshRenderer>().mesh;
  sky.Need<DynaSphere>().GenerateSkySphere();
  EXPECT_TRUE(first.expired());

  const Mesh& mesh = *sky.Need<MeshRenderer>().mesh;
  EXPECT_EQ(mesh.name, "SphereRadius_2.5");
  // Two poles and 16 rings of 25 vertices: 2 + 16 * 25 = 402. Each pole has 24 triangles and the
  // 15 strips between the rings have 48 each, 768 in all.
  ASSERT_EQ(mesh.Vertices().size(), 402);
  ASSERT_EQ(mesh.Indices().size(), 768 * 3);
  // Vertex 1 is on the first ring, 1/17 of the way from pole to pole: 255 * 16 / 17 = 240 of red
  // and 15 of blue.
  EXPECT_THAT(mesh.Colors()[1], Near(Color{240 / 255.0f, 0, 15 / 255.0f}));
  // Skips the pole and eight rings to reach column 6 of 24, a quarter of the way round.
  EXPECT_THAT(Vec3{mesh.Tangents()[1 + 8 * 25 + 6]}, Near(-kRight, 0.05f));
  for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
    const auto corner = [&](int n) { return mesh.Vertices().at(mesh.Indices()[i + n]); };
    // The winding of a triangle must agree with the normal at its first corner.
    const Vec3 facing = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    ASSERT_GT(glm::dot(facing, mesh.Normals()[mesh.Indices()[i]]), 0) << "triangle " << i / 3;
  }
}

TEST(MeshHelper, ATriangleWithoutTextureAreaAddsNothing) {
  Mesh mesh;
  mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}});
  // The last three points lie on the line u + v = 1, so the second triangle has no area in the
  // texture. Vertex 3 belongs to that triangle alone and keeps the default tangent.
  mesh.SetUvs({{0, 0}, {0, 1}, {1, 0}, {0.5f, 0.5f}});
  mesh.SetNormals(std::vector(4, -kForward));
  mesh.SetIndices({0, 1, 2, 1, 3, 2});
  MeshHelper::CalculateMeshTangents(mesh);
  const Vec4 right{1, 0, 0, -1};
  EXPECT_THAT(mesh.Tangents(), testing::ElementsAre(right, right, right, Vec4{0, 0, 0, 1}));
}

TEST(TetrahedronLR, IsRegularAndFitsTheUnitSphere) {
  test::Stage stage;
  auto& solid = Object::Create("Solid").Add<TetrahedronLR>();
  solid.CreateTetrahedronLR();
  for (const Vec3& corner : {solid.v0, solid.v1, solid.v2}) {
    EXPECT_NEAR(glm::length(corner), 1, 1e-6f);
    EXPECT_NEAR(glm::dot(corner, solid.v3), -1 / 3.0f, 1e-6f);
  }
  // This also settles the length of v3: multiplied by v3, the zero sum reads 3 * (-1/3) + |v3|² =
  // 0.
  EXPECT_THAT(solid.v0 + solid.v1 + solid.v2 + solid.v3, Near(Vec3{}));
}

}  // namespace
}  // namespace aurelith
