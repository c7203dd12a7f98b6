#include "engine/ui/paint/QuadBatcher.h"

#include <cmath>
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

/// Long boxes first, since a panel that reaches across the screen hides the most of what is drawn
/// behind it; then large ones.
bool Hides(const Box& a, const Box& b) {
  const auto measure = [](const Box& box) {
    const Vec2 size = box.IsEmpty() ? Vec2{} : box.Size();
    return std::pair{std::max(size.x, size.y), size.x * size.y};
  };
  return measure(a) > measure(b);
}

/// What an opaque flat or shaped quad hides of whatever lies beneath it: all of a flat one, and of
/// a piece of a rounded rectangle all that lies clear of the corners across the shape's shorter
/// side. Empty for a quad that lets anything through, or that is turned or stretched, which is rare
/// and not worth the sums.
Box CoveredBy(DrawList2D::Kind kind, const QuadBatcher::Quad& quad, const Box& bounds) {
  constexpr float kNear = 1e-3f;
  if (kind != DrawList2D::Kind::Flat && kind != DrawList2D::Kind::Shape) return {};
  for (const Vertex& corner : quad) {
    if (!(corner.color.a >= 1)) return {};
    for (const Axis axis : {kHorizontal, kVertical}) {
      const float at = corner.position[axis];
      if (std::abs(at - bounds.min[axis]) > kNear && std::abs(at - bounds.max[axis]) > kNear)
        return {};
    }
  }
  if (kind == DrawList2D::Kind::Flat) return bounds;

  // A shape's points are its own pixels from its centre.
  const Vec2 centre = quad[0].position - quad[0].point;
  for (const Vertex& corner : quad) {
    const Vec2 offset = corner.position - corner.point - centre;
    if (std::abs(offset.x) > kNear || std::abs(offset.y) > kNear) return {};
  }
  const Vec2 half{quad[0].shape.x, quad[0].shape.y};
  Vec2 inset{};
  inset[half.x < half.y ? kHorizontal : kVertical] = quad[0].shape.z;
  return Box{centre - half + inset, centre + half - inset}.Within(bounds);
}

/// A rectangle that `a` and `b` cover between them, as long as can be found cheaply: the longer of
/// the two, or where they meet end to end, both of them as far as they are equally wide.
Box Together(const Box& a, const Box& b) {
  Box best = Hides(b, a) ? b : a;
  for (const Axis along : {kHorizontal, kVertical}) {
    const auto across = static_cast<Axis>(1 - along);
    const bool meet = a.min[along] <= b.max[along] && b.min[along] <= a.max[along];
    Box joined = a.Joined(b);
    joined.min[across] = std::max(a.min[across], b.min[across]);
    joined.max[across] = std::min(a.max[across], b.max[across]);
    if (meet && Hides(joined, best)) best = joined;
  }
  return best;
}

}  // namespace

void QuadBatcher::Add(DrawList2D::Kind kind, const Quad& quad, const Box& clip,
                      const std::shared_ptr<Texture>& texture) {
  Box bounds{quad[0].position, quad[0].position};
  for (const Vertex& corner : quad) bounds = bounds.Joined({corner.position, corner.position});
  const Box seen = bounds.Within(clip);
  if (seen.IsEmpty()) return;
  if (const Box covered = CoveredBy(kind, quad, bounds).Within(clip); !covered.IsEmpty()) {
    _covered = Together(_covered, covered);
  }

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
  list.coveredMin = _covered.min;
  list.coveredMax = _covered.max;
  _covered = {};
  for (Batch& batch : std::span(_batches).first(std::exchange(_used, 0))) {
    list.batches.push_back(
        {batch.kind, std::move(batch.texture), list.indices.size(), batch.indices.size()});
    list.indices.insert(list.indices.end(), batch.indices.begin(), batch.indices.end());
    batch.indices.clear();
  }
}

}  // namespace engine
