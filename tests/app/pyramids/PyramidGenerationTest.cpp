/*
 * Builds both pyramid halves through the generator's static functions and judges them purely as
 * geometry. Corners become comparable keys and triangles become a map of directed edges, which
 * then shows whether the surface is closed and whether the separately drawn outlines follow its
 * edges. The stage and a generator carrying a line prefab are set up first, since the static line
 * functions are handed no prefab of their own.
 */
#include <map>
#include <set>

#include "app/pyramids/PyramidGeneration.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "support/Carrying.h"
#include "support/Stage.h"

namespace aurelith {
namespace {

using Edge = std::pair<std::tuple<float, float, float>, std::tuple<float, float, float>>;

// A tuple has the ordering that std::map and std::set need. It compares exactly, so two triangles
// share an edge here only if their corners hold equal floats.
std::tuple<float, float, float> Key(Vec3 point) { return {point.x, point.y, point.z}; }

Vec3 Centre(const std::vector<Vec3>& points) {
  Vec3 sum{};
  for (const Vec3& point : points) sum += point;
  return sum / static_cast<float>(points.size());
}

/// Each edge of every triangle, from one corner to the next in winding order.
std::map<Edge, int> DirectedEdges(const Mesh& mesh) {
  std::map<Edge, int> edges;
  const auto& vertices = mesh.Vertices();
  const auto& indices = mesh.Indices();
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
    for (std::size_t k = 0; k < 3; ++k) {
      // The modulo closes the triangle: after corners 0 to 1 and 1 to 2, k = 2 gives 2 to 0.
      ++edges[{Key(vertices[indices[t + k]]), Key(vertices[indices[t + (k + 1) % 3]])}];
    }
  }
  return edges;
}

TEST(PyramidGeneration, EachHalfIsAClosedSolidFacingOutwardWithItsEdgesMirroredBelow) {
  test::Stage stage;
  test::Carrying<PyramidGeneration>([](PyramidGeneration& maker) {
    maker._lineRenderer = {"Edge", [](Object& edge) {
                             edge.Add<LineRenderer>();
                             // The prefab is hidden, so the check below that each line is shown
                             // proves that its copy was turned on.
                             edge.Hide();
                           }};
  });
  struct Half {
    const char* name;
    std::shared_ptr<Mesh> (*mesh)();
    void (*lines)(Object&);
  };
  for (const auto& [name, makeMesh, makeLines] :
       {Half{"bottom", &PyramidGeneration::ConstructBottomPyramid,
             &PyramidGeneration::ConstructBottomPyramidLines},
        Half{"top", &PyramidGeneration::ConstructTopPyramid,
             &PyramidGeneration::ConstructTopPyramidLines}}) {
    SCOPED_TRACE(name);
    const std::shared_ptr<Mesh> mesh = makeMesh();
    EXPECT_NE(makeMesh(), mesh) << "pyramids share no mesh";
    // Six triangles with three corners each: four sides, and a base cut in two by its diagonal.
    ASSERT_EQ(mesh->Vertices().size(), 18U);
    ASSERT_EQ(mesh->Indices().size(), 18U);
    EXPECT_EQ(mesh->Uvs().size(), 18U);

    // Closed, and wound one way: every edge is crossed once in each direction.
    const auto edges = DirectedEdges(*mesh);
    for (const auto& [edge, count] : edges) {
      EXPECT_EQ(count, 1);
      EXPECT_TRUE(edges.contains({edge.second, edge.first}));
    }
    // Fronts wind clockwise, so the faces show from outside.
    const Vec3 middle = Centre(mesh->Vertices());
    for (std::size_t t = 0; t < 18; t += 3) {
      const auto& v = mesh->Vertices();
      const Vec3 normal = glm::cross(v[t + 1] - v[t], v[t + 2] - v[t]);
      EXPECT_GT(glm::dot(normal, Centre({v[t], v[t + 1], v[t + 2]}) - middle), 0) << t / 3;
    }

    Object& parent = Object::Create("Half");
    makeLines(parent);
    const auto lines = parent.GetAllBelow<LineRenderer>();
    ASSERT_EQ(lines.size(), 8U);
    std::set<Edge> traced;
    for (const LineRenderer* line : lines) {
      EXPECT_TRUE(line->Owner().IsShown());
      EXPECT_EQ(line->Owner().LocalPosition(), Vec3{});
      ASSERT_EQ(line->positions.size(), 2U);
      // The outlines are upside down relative to their mesh, so y changes sign before the lookup.
      const auto mirrored = [&](int end) { return line->positions[end] * Vec3{1, -1, 1}; };
      const Edge edge{Key(mirrored(0)), Key(mirrored(1))};
      EXPECT_TRUE(edges.contains(edge) || edges.contains({edge.second, edge.first}));
      // The smaller direction stands for both, so a segment traced there and back would count once
      // and leave fewer than 8.
      traced.insert(std::min(edge, Edge{edge.second, edge.first}));
    }
    EXPECT_EQ(traced.size(), 8U) << "every edge but the base's diagonal, once";
  }
}

}  // namespace
}  // namespace aurelith
