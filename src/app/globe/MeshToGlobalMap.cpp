/*
 * Builds a net of arcs on a sphere from a mesh. It gathers the distinct corners, moves them onto
 * the sphere, measures the shortest distance between two of them, and joins the pairs that are not
 * much further apart. Each pair becomes one line below the owner.
 */
#include "app/globe/MeshToGlobalMap.h"

#include <algorithm>
#include <limits>

namespace aurelith {

namespace {

/// Scene units by which neighbours may lie further apart than the closest two points.
constexpr float kNeighbourTolerance = 5;

/// Visits the indices of every two points, with their distance.
template <class Visitor>
void ForEachPair(const std::vector<Vec3>& points, Visitor visit) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    for (std::size_t j = i + 1; j < points.size(); ++j)
      visit(i, j, glm::distance(points[i], points[j]));
  }
}

}  // namespace

void MeshToGlobalMap::GeneratePointsFromMesh() {
  if (!_geometryMesh) throw std::logic_error('"' + Owner().Name() + "\" has no mesh for its net");
  Log::Info("{}", _geometryMesh->Vertices().size());
  for (const Vec3& vertex : _geometryMesh->Vertices()) {
    // Only exactly equal corners merge. A repeated one would bring the closest distance down to 0
    // and leave the tolerance alone as the limit.
    if (std::find(_points.begin(), _points.end(), vertex) == _points.end()) {
      _points.push_back(vertex);
    }
  }
  for (Vec3& point : _points) point = Normalized(point) * _earthRadius;

  float closest = std::numeric_limits<float>::max();
  ForEachPair(_points, [&](auto, auto, float distance) { closest = std::min(closest, distance); });
  _lineIndices.clear();
  ForEachPair(_points, [&](auto i, auto j, float distance) {
    // With a closest distance of 40, points less than 45 apart are joined. The distance is the
    // straight chord, not the arc.
    if (distance < closest + kNeighbourTolerance) _lineIndices.emplace_back(i, j);
  });
  for (const auto& [i, j] : _lineIndices) {
    GenerateEarthLine(_points[i], _points[j], GlobeLines::kArcPoints);
  }
}

void MeshToGlobalMap::GenerateEarthLine(Vec3 from, Vec3 to, int pointCount) {
  GlobeLines::AddLike(*LineRendererReference, Owner(), GlobeLines::Arc(from, to, pointCount),
                      Space::Local);
}

}  // namespace aurelith
