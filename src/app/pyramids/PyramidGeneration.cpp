/*
 * Builds both halves of a pyramid from the same kind of corner set. CornersAt places four base
 * corners and an apex at the given heights; the mesh makers list them as triangles for HalfMesh,
 * and the line makers hand them to ConstructLines, which creates one object per edge. Lines are
 * cloned from the instance's _lineRenderer, so they need that instance to exist, while the meshes
 * do not.
 */
#include "app/pyramids/PyramidGeneration.h"

#include <numeric>

#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"

namespace aurelith {

namespace {

/// Front is -z, right is +x.
struct Corners {
  Vec3 fl, fr, br, bl, apex;
};

Corners CornersAt(float baseY, float apexY) {
  constexpr float p = PyramidGeneration::kHalfWidth;
  return {{-p, baseY, -p}, {p, baseY, -p}, {p, baseY, p}, {-p, baseY, p}, {0, apexY, 0}};
}

/// From the corners of four sides and then two base triangles.
std::shared_ptr<Mesh> HalfMesh(std::string name, std::vector<Vec3> vertices) {
  constexpr int kSides = 4;
  std::vector<Vec2> uvs;
  // Each side must be listed as base corner, apex, base corner, because the middle coordinate
  // (0.5, 1) belongs to the apex.
  for (int side = 0; side < kSides; ++side) uvs.insert(uvs.end(), {{0, 0}, {0.5f, 1}, {1, 0}});
  uvs.insert(uvs.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 1}});
  std::vector<Mesh::Index> indices(vertices.size());
  // No vertex is shared, so each index equals its position: 4 * 3 for the sides and 2 * 3 for the
  // base make 18. This lets a corner have different texture coordinates on each face.
  std::iota(indices.begin(), indices.end(), 0);

  auto mesh = std::make_shared<Mesh>(std::move(name));
  mesh->SetVertices(std::move(vertices));
  mesh->SetIndices(std::move(indices));
  mesh->SetUvs(std::move(uvs));
  return mesh;
}

void ConstructLines(Object& parent, const Corners& corners) {
  const auto& [fl, fr, br, bl, apex] = corners;
  const PyramidGeneration& maker = PyramidGeneration::Instance();
  maker.CreateLineRenderer("bflfr", parent, fl, fr);
  maker.CreateLineRenderer("bfrbr", parent, fr, br);
  maker.CreateLineRenderer("bbrbl", parent, br, bl);
  maker.CreateLineRenderer("bblfl", parent, bl, fl);
  maker.CreateLineRenderer("flA", parent, fl, apex);
  maker.CreateLineRenderer("blA", parent, bl, apex);
  maker.CreateLineRenderer("frA", parent, fr, apex);
  maker.CreateLineRenderer("brA", parent, br, apex);
}

}  // namespace

std::shared_ptr<Mesh> PyramidGeneration::ConstructBottomPyramid() {
  const auto [fl, fr, br, bl, a] = CornersAt(0, kHeight);
  return HalfMesh("Bottom Pyramid",
                  {fl, a, fr, bl, a, fl, br, a, bl, fr, a, br, bl, fl, br, br, fl, fr});
}

std::shared_ptr<Mesh> PyramidGeneration::ConstructTopPyramid() {
  const auto [fl, fr, br, bl, a] = CornersAt(kHeight, 0);
  // The apex is below the base here, so the corners run the other way round, fr, a, fl instead of
  // fl, a, fr, to keep the faces pointing outwards.
  return HalfMesh("", {fr, a, fl, fl, a, bl, bl, a, br, br, a, fr, br, fl, bl, fr, fl, br});
}

void PyramidGeneration::ConstructBottomPyramidLines(Object& parent) {
  ConstructLines(parent, CornersAt(0, -kHeight));
}

void PyramidGeneration::ConstructTopPyramidLines(Object& parent) {
  ConstructLines(parent, CornersAt(-kHeight, 0));
}

void PyramidGeneration::CreateLineRenderer(std::string name, Object& parent, Vec3 first,
                                           Vec3 second) const {
  auto& line = _lineRenderer.Instantiate<LineRenderer>(&parent);
  line.positions = {first, second};
  line.Owner().SetName(std::move(name));
  // Clears any offset that the clone brings from its template, so that the points count from the
  // parent's origin.
  line.Owner().SetLocalPosition({});
  line.Owner().Show();
}

}  // namespace aurelith
