/*
 * Builds meshes in two ways. `Sheet` lays out a grid and bends it through a callback, which gives
 * the sphere, quad and ring, while `RegularSolid` finds the faces of a solid from the distances
 * between its corners. A disc is a ring without a hole, and a box combines six turned quads.
 */
#include "engine/render/Shapes.h"

#include <algorithm>
#include <numeric>

#include <glm/ext/matrix_transform.hpp>

namespace engine::Shapes {
namespace {

constexpr int kFewestSegments = 4;
constexpr int kMostSegments = 512;

// At 4 segments a sphere still has two rows; at 512 it has 513 by 257 vertices.
int SaneSegments(int segments) { return std::clamp(segments, kFewestSegments, kMostSegments); }

/// A sheet of cells. `vertexAt` gets (0, 0) to (1, 1): right and down as seen from the front.
template <class VertexAt>
std::shared_ptr<Mesh> Sheet(std::string name, int columns, int rows, VertexAt vertexAt) {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<Mesh::Index> indices;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const auto here = static_cast<Mesh::Index>(positions.size());
      // A row holds one vertex more than it has cells. With 2 columns, vertex 3 lies below vertex
      // 0, and the first cell becomes the triangles 0, 1, 4 and 0, 4, 3.
      const Mesh::Index below = here + columns + 1;
      const MeshVertex vertex = vertexAt(Vec2{column, row} / Vec2{columns, rows});
      positions.push_back(vertex.position);
      normals.push_back(vertex.normal);
      uvs.push_back(vertex.uv);
      // The last row and column only close the cells before them and start none.
      if (row == rows || column == columns) continue;
      indices.insert(indices.end(), {here, here + 1, below + 1, here, below + 1, below});
    }
  }
  auto mesh = std::make_shared<Mesh>(std::move(name));
  mesh->SetVertices(std::move(positions));
  mesh->SetNormals(std::move(normals));
  mesh->SetUvs(std::move(uvs));
  mesh->SetIndices(std::move(indices));
  return mesh;
}

/// The solid whose faces are the triples of `corners` that are all nearest neighbours.
std::shared_ptr<Mesh> RegularSolid(std::string name, const std::vector<Vec3>& corners,
                                   float radius) {
  // The first two corners must be nearest neighbours, as their distance sets the edge length. The
  // 1% of slack below absorbs rounding.
  const float edge = glm::distance(corners[0], corners[1]);
  const auto joined = [&](Vec3 a, Vec3 b) { return glm::distance(a, b) < edge * 1.01f; };
  std::vector<Vec3> vertices;
  for (auto a = corners.begin(); a != corners.end(); ++a) {
    for (auto b = a + 1; b != corners.end(); ++b) {
      for (auto c = b + 1; c != corners.end(); ++c) {
        if (!joined(*a, *b) || !joined(*b, *c) || !joined(*c, *a)) continue;
        // Swapping two corners where the normal points inwards winds all faces alike. This relies
        // on the origin lying inside the solid.
        const bool outward = glm::dot(glm::cross(*b - *a, *c - *a), *a) > 0;
        vertices.insert(vertices.end(), {*a, outward ? *b : *c, outward ? *c : *b});
      }
    }
  }
  // Corners may come in at any length, since only their direction survives here.
  for (Vec3& vertex : vertices) vertex = glm::normalize(vertex) * radius;
  std::vector<Mesh::Index> indices(vertices.size());
  std::iota(indices.begin(), indices.end(), 0);

  auto mesh = std::make_shared<Mesh>(std::move(name));
  mesh->SetVertices(std::move(vertices));
  mesh->SetIndices(std::move(indices));
  mesh->RecalculateNormals();
  return mesh;
}

}  // namespace

std::shared_ptr<Mesh> Sphere(float radius, int segments) {
  segments = SaneSegments(segments);
  // Latitude spans half the angle of longitude, hence half as many rows: 32 segments give 16 rows,
  // with steps of 11.25 degrees both ways. The first and last columns share positions but not uvs,
  // so the map can close around the back.
  return Sheet("Sphere", segments, segments / 2, [radius](Vec2 uv) {
    const float longitude = (uv.x - 0.5f) * kTau;
    const float latitude = (0.5f - uv.y) * kPi;
    const Vec3 normal{std::cos(latitude) * std::sin(longitude), std::sin(latitude),
                      -std::cos(latitude) * std::cos(longitude)};
    return MeshVertex{normal * radius, normal, uv};
  });
}

std::shared_ptr<Mesh> Box(Vec3 size) {
  const std::shared_ptr<Mesh> face = Quad();
  std::vector<Mesh::Placed> faces;
  for (const Vec3& outward : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
    // A quad faces -z, so looking along `-outward` turns its front outwards. The top and bottom
    // need another up vector, as theirs would be parallel to the view.
    const Mat4 turn = glm::mat4_cast(LookRotation(-outward, outward.y == 0 ? kUp : kForward));
    // Applied from right to left: turn, move out by half a unit, then stretch. For a width of 2
    // the right face ends up at x = 1.
    faces.push_back({face.get(), glm::translate(glm::scale(Mat4{1}, size), outward * 0.5f) * turn});
  }
  auto box = Mesh::Combine(faces);
  box->name = "Box";
  return box;
}

std::shared_ptr<Mesh> Quad(Vec2 size) {
  return Sheet("Quad", 1, 1, [size](Vec2 uv) {
    return MeshVertex{Vec3{Vec2{uv.x - 0.5f, 0.5f - uv.y} * size, 0}, -kForward, uv};
  });
}

std::shared_ptr<Mesh> Disc(float radius, int segments) {
  // The inner rim collapses into the centre, so one triangle of each cell has no area.
  auto disc = Ring(0, radius, segments);
  disc->name = "Disc";
  return disc;
}

std::shared_ptr<Mesh> Ring(float innerRadius, float outerRadius, int segments) {
  return Sheet("Ring", SaneSegments(segments), 1, [=](Vec2 at) {
    // The last column reuses angle 0 instead of a rounded full turn, so that the ring closes
    // without a gap. Angles start at the top and grow towards +x.
    const float angle = at.x < 1 ? at.x * kTau : 0;
    const float radius = Lerp(outerRadius, innerRadius, at.y);
    const Vec2 point = Vec2{std::sin(angle), std::cos(angle)} * radius;
    return MeshVertex{Vec3{point, 0}, -kForward,
                      Vec2{point.x, -point.y} / (2 * outerRadius) + 0.5f};
  });
}

std::shared_ptr<Mesh> Tetrahedron(float radius) {
  // The apex and the three base corners are all 3 long, which puts them at equal distances from
  // each other.
  std::vector<Vec3> corners{{0, 3, 0}};
  for (const float degrees : {0.0f, 120.0f, 240.0f}) {
    corners.push_back(AngleAxis(degrees, kUp) * Vec3{0, -1, std::sqrt(8.0f)});
  }
  return RegularSolid("Tetrahedron", corners, radius);
}

std::shared_ptr<Mesh> Octahedron(float radius) {
  // Neighbours are about 1.41 apart and opposite corners 2, so no face can contain an opposite
  // pair.
  return RegularSolid("Octahedron", {kRight, kUp, kForward, -kRight, -kUp, -kForward}, radius);
}

std::shared_ptr<Mesh> Icosahedron(float radius) {
  constexpr float kGolden = std::numbers::phi_v<float>;
  std::vector<Vec3> corners;
  for (const float one : {1.0f, -1.0f}) {
    for (const float golden : {kGolden, -kGolden}) {
      // Four sign pairs with three corners each make 12. Neighbours are 2 apart and the next
      // nearest about 3.24.
      corners.insert(corners.end(), {{0, one, golden}, {one, golden, 0}, {golden, 0, one}});
    }
  }
  return RegularSolid("Icosahedron", corners, radius);
}

}  // namespace engine::Shapes
