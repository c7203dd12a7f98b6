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

}  // namespace

void QuadBatcher::Add(DrawList2D::Kind kind, const Quad& quad, const Box& clip,
                      const std::shared_ptr<Texture>& texture) {
  Box bounds{quad[0].position, quad[0].position};
  for (const Vertex& corner : quad) bounds = bounds.Joined({corner.position, corner.position});
  const Box seen = bounds.Within(clip);
  if (seen.IsEmpty()) return;

  Batch& batch = BatchFor(kind, texture, seen);
  if (seen.min == bounds.min && seen.max == bounds.max) return AddPolygon(batch, quad);
  std::vector<Vertex> polygon(quad.begin(), quad.end());
  for (const Axis axis : {kHorizontal, kVertical}) {
    if (bounds.min[axis] < clip.min[axis]) polygon = Cut(polygon, axis, clip.min[axis], 1);
    if (bounds.max[axis] > clip.max[axis]) polygon = Cut(polygon, axis, clip.max[axis], -1);
  }
  AddPolygon(batch, polygon);
}

void QuadBatcher::AddPolygon(Batch& batch, std::span<const Vertex> corners) {
  const auto first = static_cast<std::uint32_t>(_vertices.size());
  _vertices.insert(_vertices.end(), corners.begin(), corners.end());
  for (std::uint32_t i = 2; i < corners.size(); ++i) {
    batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
  }
}

QuadBatcher::Batch& QuadBatcher::BatchFor(DrawList2D::Kind kind,
                                          const std::shared_ptr<Texture>& texture,
                                          const Box& bounds) {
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
  list.vertices.swap(_vertices);
  _vertices.clear();
  list.indices.clear();
  list.batches.clear();
  for (Batch& batch : std::span(_batches).first(std::exchange(_used, 0))) {
    list.batches.push_back(
        {batch.kind, std::move(batch.texture), list.indices.size(), batch.indices.size()});
    list.indices.insert(list.indices.end(), batch.indices.begin(), batch.indices.end());
    batch.indices.clear();
  }
}

}  // namespace engine
