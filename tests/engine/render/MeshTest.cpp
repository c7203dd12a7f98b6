/*
 * Checks the triangles that meshes hand to drawing: the winding of the built-in solids, the
 * merging of placed parts, and the cleaning of bad indices.
 */
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/Shapes.h"
#include "support/Near.h"

namespace engine {
namespace {

TEST(Shapes, SolidsAreClosedAndFaceOutward) {
  for (const auto& mesh : {Shapes::Sphere(), Shapes::Box({1, 2, 3}), Shapes::Tetrahedron(),
                           Shapes::Octahedron(), Shapes::Icosahedron()}) {
    SCOPED_TRACE(mesh->name);
    ASSERT_FALSE(mesh->Indices().empty());
    EXPECT_TRUE(mesh->Rim().empty());
    for (std::size_t i = 0; i < mesh->Indices().size(); i += 3) {
      const auto corner = [&](std::size_t n) { return mesh->Vertices()[mesh->Indices()[i + n]]; };
      const Vec3 face = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
      // The solids surround the origin, so an outward face normal points the same way as its
      // corners. The small negative bound lets triangles without area pass.
      EXPECT_GE(glm::dot(face, corner(0)), -1e-6f);
    }
  }
  // A ring of 10 segments has an inner and an outer edge, hence 20; a disc has just the outer one.
  EXPECT_EQ(Shapes::Ring(1, 2, 10)->Rim().size(), 20);
  EXPECT_EQ(Shapes::Disc(1, 10)->Rim().size(), 10);
}

TEST(Mesh, CombiningPlacesEachPartAndTurnsItsNormals) {
  const auto quad = Shapes::Quad({2, 2});
  const Mat4 turned = glm::translate(Mat4{1}, {10, 0, 0}) * glm::mat4_cast(Euler(0, 90, 0));
  const auto both = Mesh::Combine({{{quad.get(), Mat4{1}}, {quad.get(), turned}}});

  ASSERT_EQ(both->Vertices().size(), 8);
  // The first quad uses six indices, so index 6 opens the second. Its corner (-1, 1, 0) turns to
  // (0, 1, 1) and then moves by 10.
  EXPECT_THAT(both->Vertices()[both->Indices()[6]], test::Near(Vec3{10, 1, 1}));
  EXPECT_THAT(both->Normals().back(), test::Near(-kRight));
  both->RecalculateNormals();
  EXPECT_THAT(both->Normals().back(), test::Near(-kRight));
}

TEST(Mesh, TrianglesThatNameAMissingVertexAreNotDrawn) {
  Mesh mesh;
  mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  // The first triangle names vertex 3 of a mesh that ends at 2, and the last 0 starts a triangle
  // without finishing it. Only 0, 1, 2 remains.
  mesh.SetIndices({0, 1, 3, 0, 1, 2, 0});
  mesh.SetColors({kBlack});
  EXPECT_THAT(mesh.ForDrawing().indices, testing::ElementsAre(0, 1, 2));
  // No normals were set, so this one comes from the winding: (0, 1, 0) x (1, 0, 0) = (0, 0, -1).
  EXPECT_THAT(mesh.ForDrawing().vertices.back().normal, test::Near(-kForward));
}

}  // namespace
}  // namespace engine
