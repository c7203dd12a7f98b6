#include "engine/ui/paint/QuadBatcher.h"

#include <span>
#include <utility>

namespace engine {
namespace {

using Vertex = DrawList2D::Vertex;

/// Keeps the part of a convex polygon on one side of a line: `side` is 1 for the side above or to
/// the right of it, and -1 for the other.
std::vector<Vertex> Cut(const std::vector<Vertex>& polygon, Axis axis, float line, float side) {
  std::vector<Vertex> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& a = polygon[i];
    const Vertex& b = polygon[(i + 1) % polygon.size()];
    const float depthA = (a.position[axis] - line) * side;
    const float depthB = (b.position[axis] - line) * side;
    if (depthA >= 0) kept.push_back(a);
    if ((depthA < 0) == (depthB < 0)) continue;
    const float t = depthA / (depthA - depthB);
    kept.push_back({Lerp(a.position, b.position, t), Lerp(a.point, b.point, t),
                    Lerp(a.color, b.color, t), a.border, a.shape});
  }
  return kept;
}

void AddTriangles(std::span<const Vertex> polygon, std::vector<Vertex>& vertices) {
  for (std::size_t i = 2; i < polygon.size(); ++i) {
    vertices.insert(vertices.end(), {polygon[0], polygon[i - 1], polygon[i]});
  }
}

}  // namespace

void QuadBatcher::Add(DrawList2D::Kind kind, const Quad& quad, const Box& clip,
                  const std::shared_ptr<const Texture>& texture) {
  Box bounds{quad[0].position, quad[0].position};
  for (const Vertex& corner : quad) bounds = bounds.Joined({corner.position, corner.position});
  const Box seen = bounds.Within(clip);
  if (seen.IsEmpty()) return;

  std::vector<Vertex>& vertices = BatchFor(kind, texture, seen).vertices;
  if (seen.min == bounds.min && seen.max == bounds.max) return AddTriangles(quad, vertices);
  std::vector<Vertex> polygon(quad.begin(), quad.end());
  for (const Axis axis : {kHorizontal, kVertical}) {
    if (bounds.min[axis] < clip.min[axis]) polygon = Cut(polygon, axis, clip.min[axis], 1);
    if (bounds.max[axis] > clip.max[axis]) polygon = Cut(polygon, axis, clip.max[axis], -1);
  }
  AddTriangles(polygon, vertices);
}

QuadBatcher::Batch& QuadBatcher::BatchFor(DrawList2D::Kind kind,
                                  const std::shared_ptr<const Texture>& texture, const Box& bounds) {
  for (std::size_t i = _used; i-- > 0;) {
    Batch& batch = _batches[i];
    if (batch.kind == kind && batch.texture == texture) {
      batch.bounds = batch.bounds.Joined(bounds);
      return batch;
    }
    if (batch.bounds.Overlaps(bounds)) break;
  }
  if (_used == _batches.size()) _batches.emplace_back();
  Batch& batch = _batches[_used++];
  batch.kind = kind;
  batch.texture = texture;
  batch.bounds = bounds;
  return batch;
}

void QuadBatcher::MoveInto(DrawList2D& list) {
  list.vertices.clear();
  list.batches.clear();
  for (Batch& batch : std::span(_batches).first(std::exchange(_used, 0))) {
    list.batches.push_back(
        {batch.kind, std::move(batch.texture), list.vertices.size(), batch.vertices.size()});
    list.vertices.insert(list.vertices.end(), batch.vertices.begin(), batch.vertices.end());
    batch.vertices.clear();
  }
}

}  // namespace engine
