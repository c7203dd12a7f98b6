/*
 * Builds an inward-facing sphere and hands it to the object's renderer, at creation if that has no
 * mesh, or on demand. Positions, normals, texture coordinates and colours are appended together,
 * so one index means the same vertex in all four lists. They run from the top vertex through the
 * rings to the bottom vertex, and the triangle indices are computed from that order alone, so the
 * two must change together.
 */
#include "app/visuals/DynaSphere.h"

#include <algorithm>
#include <cmath>

#include "app/visuals/MeshHelper.h"
#include "engine/render/MeshRenderer.h"

namespace aurelith {
namespace {

using Index = Mesh::Index;

// Clamps and rounds to the nearest of 256 levels: 0.5 becomes 127.5, then 128 / 255.
Color ToEightBits(Color color) {
  const auto channel = [](float value) { return std::round(Clamp01(value) * 255) / 255; };
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

/// Over a top vertex, `rings` rings of `columns` + 1 vertices, and a bottom vertex.
std::vector<Index> InwardTriangles(Index columns, Index rings) {
  const Index stride = columns + 1;
  // With 24 columns and 16 rings the stride is 25, and the bottom vertex is 25 * 16 + 1 = 401.
  const Index bottom = stride * rings + 1;
  std::vector<Index> indices;
  for (Index c = 0; c < columns; ++c) indices.insert(indices.end(), {c + 1, c + 2, 0});
  for (Index ring = 0; ring + 1 < rings; ++ring) {
    for (Index c = 0; c < columns; ++c) {
      const Index upper = 1 + c + ring * stride;
      const Index lower = upper + stride;
      indices.insert(indices.end(), {upper, lower + 1, upper + 1, upper, lower, lower + 1});
    }
  }
  for (Index c = 0; c < columns; ++c) {
    indices.insert(indices.end(), {bottom, bottom - 1 - c, bottom - 2 - c});
  }
  return indices;
}

}  // namespace

void DynaSphere::GenerateSkySphere() {
  if (std::min(nbLong, nbLat) < 1 || std::max(nbLong, nbLat) > kFinest) {
    Log::Error("\"{}\": a resolution of {} by {} is out of range", Owner().Name(), nbLong, nbLat);
    return;
  }

  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<Color> colors;
  const auto add = [&](Vec3 direction, float around, float down) {
    vertices.push_back(direction * _radius);
    // Negated, so the normals point to the centre, like the faces.
    normals.push_back(-Normalized(vertices.back()));
    uvs.emplace_back(around, 1 - down);
    colors.push_back(ToEightBits(_skyGradient.Evaluate(down)));
  };

  add(kUp, 0, 0);
  for (int ring = 0; ring < nbLat; ++ring) {
    // Leaves out both poles, which have their own vertices: 16 rings lie at 1/17 to 16/17 of the
    // way down.
    const float down = static_cast<float>(ring + 1) / static_cast<float>(nbLat + 1);
    const float width = std::sin(kPi * down);
    for (int column = 0; column <= nbLong; ++column) {
      const float around = static_cast<float>(column) / static_cast<float>(nbLong);
      // The last column repeats the first one's place with exactly the same angle, so the seam
      // closes, while `around` still reaches 1 for the texture.
      const float angle = column == nbLong ? 0 : kTau * around;
      add({width * std::cos(angle), std::cos(kPi * down), width * std::sin(angle)}, around, down);
    }
  }
  add(-kUp, 0, 1);

  auto mesh = std::make_shared<Mesh>(fmt::format("SphereRadius_{}", _radius));
  mesh->SetVertices(std::move(vertices));
  mesh->SetNormals(std::move(normals));
  mesh->SetUvs(std::move(uvs));
  mesh->SetIndices(InwardTriangles(nbLong, nbLat));
  mesh->SetColors(std::move(colors));
  // Comes after the setters because it reads the positions, normals, texture coordinates and
  // indices.
  MeshHelper::CalculateMeshTangents(*mesh);
  Owner().Need<MeshRenderer>().mesh = std::move(mesh);
}

void DynaSphere::OnCreate() {
  if (!Owner().Need<MeshRenderer>().mesh) GenerateSkySphere();
}

}  // namespace aurelith
