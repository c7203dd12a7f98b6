#include "app/globe/MeshToGlobalMap.h"

#include <algorithm>
#include <limits>

namespace aurelith {

namespace {

/// Scene units by which neighbours may lie further apart than the closest two points.
constexpr float kNeighbourTolerance = 5;

template <class Visitor>
void ForEachPair(const std::vector<Vec3>& points, Visitor visit) {
  for (auto a = points.begin(); a != points.end(); ++a) {
    for (auto b = a + 1; b != points.end(); ++b) visit(*a, *b);
  }
}

}  // namespace

void MeshToGlobalMap::GeneratePointsFromMesh() {
  if (!_geometryMesh) throw std::logic_error('"' + Owner().Name() + "\" has no mesh for its net");
  Log::Info("{}", _geometryMesh->Vertices().size());
  for (const Vec3& vertex : _geometryMesh->Vertices()) {
    if (std::find(_points.begin(), _points.end(), vertex) == _points.end()) {
      _points.push_back(vertex);
    }
  }
  for (Vec3& point : _points) point = Normalized(point) * _earthRadius;

  float closest = std::numeric_limits<float>::max();
  ForEachPair(_points, [&](Vec3 a, Vec3 b) { closest = std::min(closest, glm::distance(a, b)); });
  ForEachPair(_points, [&](Vec3 a, Vec3 b) {
    if (glm::distance(a, b) < closest + kNeighbourTolerance) {
      GenerateEarthLine(a, b, GlobeLines::kArcPoints);
    }
  });
}

void MeshToGlobalMap::GenerateEarthLine(Vec3 from, Vec3 to, int pointCount) {
  GlobeLines::AddLike(*LineRendererReference, Owner(), GlobeLines::Arc(from, to, pointCount),
                      Space::Local);
}

}  // namespace aurelith
