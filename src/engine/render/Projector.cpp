/*
 * Projects lines, sprites and the rims of meshes into clip space and appends them to a batch.
 * SetView comes first, as the rest relies on the matrix and scales it stores; it also resets the
 * shadow, so SetOccluder has to follow it. AddLine gathers knots in view space, Project turns them
 * into joints in pixels from the picture's centre, and AddRibbon makes pairs of vertices of them.
 * Knots and joints are buffers reused from line to line, and AddRibbon leaves the joints empty for
 * the next.
 */
#include "engine/render/Projector.h"

#include <algorithm>

namespace engine {
namespace {

// In pixels: anything finer would flicker as it crosses them.
constexpr float kThinnestLine = 1.35f;
constexpr float kSmallestSpriteRadius = 1.75f;

/// As a share of the focal length. A line that passes the camera grows no wider.
constexpr float kWidestLine = 0.06f;
constexpr float kWidestBackdropLine = 0.0019f;
/// In multiples of the near clipping distance: things fade away as they come this close.
constexpr float kFadeDistance = 8;
/// The cosine of the sharpest turn that is mitred. Beyond it, the two sides simply end.
constexpr float kSharpestMitre = -0.5f;
/// A segment is cut into pieces when one end is this many times as far away as the other, since
/// colours blend evenly across the picture and not along the line.
constexpr float kSteepDepthRatio = 1.6f;
constexpr int kSteepPieces = 6;

/// In radii: a mesh of flat faces is a little smaller than the ball around it.
constexpr float kSolidShare = 0.97f;

// The w of the result is dropped, so this suits only matrices without perspective.
Vec3 Apply(const Mat4& m, const Vec3& p) { return m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3]; }

/// To the left of the way from `a` to `b`, of length 1.
Vec2 SideOf(Vec2 a, Vec2 b) {
  const Vec2 way = b - a;
  const float squared = glm::dot(way, way);
  return squared > 1e-8f ? Vec2{-way.y, way.x} / std::sqrt(squared) : Vec2{0, 1};
}

}  // namespace

void Projector::SetView(const View& view) {
  const Mat4 projection = view.Projection();
  _view = view;
  _worldToView = view.WorldToView();
  _pixelToClip = 2.0f / view.size;
  _depthBias = projection[2][2];
  _depthScale = projection[3][2];
  _nearest = view.nearClip * 1.01f;
  _shadow = {};
}

void Projector::SetOccluder(const Sphere& ball) {
  const Vec3 seen = Apply(_worldToView, ball.centre);
  const float distance = glm::length(seen);
  const float sine = ball.radius * kSolidShare / distance;
  // Leaves the shadow as it was when the camera is inside the ball; written this way, it also
  // rejects NaN.
  if (!(sine < 1)) return;
  const float cosine = std::sqrt(1 - sine * sine);
  // The shadow starts at the circle where sight lines touch the ball: with a sine of 0.6 at
  // distance 10, that is 6.4 along the axis.
  _shadow = {seen / distance, sine, cosine, distance * cosine * cosine};
}

bool Projector::Sees(const Sphere& world, bool occludable) const {
  return !(occludable && _shadow.Holds(Apply(_worldToView, world.centre), world.radius)) &&
         _view.Sees(world);
}

bool Projector::Shadow::Holds(const Vec3& seen, float radius) const {
  const float along = glm::dot(seen, axis);
  if (along - radius < start) return false;
  // The left side is the distance to the cone's surface: with sine 0.6 and cosine 0.8, a centre 20
  // along and 5 off the axis is 8 inside.
  return along * sine - glm::length(seen - axis * along) * cosine > radius;
}

void Projector::AddLine(Batch& batch, const Line& line, const Material& material,
                        const Mat4* matrix) {
  const std::size_t count = line.points.size();
  const bool closed = line.loop && count > 2;
  const Color start = line.startColor * material.color;
  const Color end = line.endColor * material.color;
  // Not finite for a single point, but AddRibbon draws nothing with fewer than two joints.
  const float step = 1 / static_cast<float>(count - 1);

  _knots.clear();
  bool plain = true;
  // Without a depth test a line shows through the occluder, so it is never hidden.
  bool hidden = material.depthTest;
  for (std::size_t i = 0; i < count; ++i) {
    const Vec3 seen = Apply(_worldToView, matrix ? Apply(*matrix, line.points[i]) : line.points[i]);
    if (!std::isfinite(seen.x + seen.y + seen.z)) return;
    const float before = i > 0 ? _knots.back().seen.z : seen.z;
    // Plain lines have every point beyond the near limit and no steep step from one to the next,
    // so they skip the cutting.
    plain &=
        seen.z > _nearest && std::max(seen.z, before) < kSteepDepthRatio * std::min(seen.z, before);
    // The shadow is convex: if all the points fit in it with the width to spare, so does what lies
    // between them.
    hidden = hidden && _shadow.Holds(seen, std::max(line.startWidth, line.endWidth));
    const float t = static_cast<float>(i) * step;
    _knots.push_back({seen, Lerp(line.startWidth, line.endWidth, t), Lerp(start, end, t)});
  }

  if (hidden) return;
  if (plain) {
    for (const Knot& knot : _knots) _joints.push_back(Project(knot, material));
    AddRibbon(batch, closed);
  } else {
    // AddClipped draws open runs, so the loop is closed by repeating its first knot.
    if (closed) _knots.push_back(_knots.front());
    AddClipped(batch, material);
  }
}

Projector::Knot Projector::Between(const Knot& a, const Knot& b, float t) {
  return {Lerp(a.seen, b.seen, t), Lerp(a.width, b.width, t), Lerp(a.color, b.color, t)};
}

Projector::Joint Projector::Project(const Knot& knot, const Material& material) const {
  const float inverse = 1 / knot.seen.z;
  const float scale = _view.focalLength * inverse;
  const float wanted = knot.width * scale;
  const float widest = material.backdrop ? kWidestBackdropLine : kWidestLine;
  const float width = std::max(std::min(wanted, widest * _view.focalLength), kThinnestLine);
  const float feather = std::max(kThinnestLine, width * std::min(material.softness, 1.0f));
  // A line too thin to draw is made fainter: 0.5 pixels wanted gives 0.5 / 1.35, about 0.37. The
  // second factor rises from 0 at the near limit to 1 at nine times its distance.
  const float fade =
      Clamp01(wanted / width) * Clamp01((knot.seen.z / _nearest - 1) / kFadeDistance);
  // Backdrop lines all get the depth of half the far distance, however far away their points are.
  const float depth = DepthAt(material.backdrop ? 2 / _view.farClip : inverse);
  return {Vec2{knot.seen} * scale, depth, (width + feather) / 2, feather,
          knot.color.WithAlpha(knot.color.a * fade)};
}

void Projector::AddClipped(Batch& batch, const Material& material) {
  for (std::size_t i = 1; i < _knots.size(); ++i) {
    Knot from = _knots[i - 1];
    Knot to = _knots[i];
    const bool leaves = to.seen.z < _nearest;
    if (from.seen.z < _nearest && leaves) continue;
    if (from.seen.z < _nearest || leaves) {
      // From depth 4 to -2 with the limit at 1, the cut is at t = 0.5. The ends lie on different
      // sides of the limit, so the divisor is not 0; the depth is then set exactly, free of
      // rounding.
      const Knot cut = Between(from, to, (_nearest - from.seen.z) / (to.seen.z - from.seen.z));
      (leaves ? to : from) = cut;
      (leaves ? to : from).seen.z = _nearest;
    }
    // Only a run's first knot is added here; later ones were the end of the segment before.
    if (_joints.empty()) _joints.push_back(Project(from, material));

    // Each piece comes nearer by the same factor.
    const float ratio = to.seen.z / from.seen.z;
    if (std::max(ratio, 1 / ratio) >= kSteepDepthRatio) {
      for (int piece = 1; piece < kSteepPieces; ++piece) {
        // From depth 1 to 64 the cuts fall at 2, 4, 8, 16 and 32, the first of them at t = 1/63.
        const float grown = std::pow(ratio, static_cast<float>(piece) / kSteepPieces);
        _joints.push_back(Project(Between(from, to, (grown - 1) / (ratio - 1)), material));
      }
    }
    _joints.push_back(Project(to, material));
    // Ends the ribbon at the cut, or the next visible run would be joined to it across the gap.
    if (leaves) AddRibbon(batch, false);
  }
  AddRibbon(batch, false);
}

void Projector::AddRibbon(Batch& batch, bool closed) {
  const auto samePlace = [](const Joint& a, const Joint& b) { return a.pixel == b.pixel; };
  _joints.erase(std::unique(_joints.begin(), _joints.end(), samePlace), _joints.end());
  if (closed && samePlace(_joints.front(), _joints.back())) _joints.pop_back();
  const std::size_t count = _joints.size();

  const auto mitres = [](Vec2 a, Vec2 b) { return glm::dot(a, b) > kSharpestMitre; };
  // Lengthens the side so that the ribbon keeps its width round the bend: to 1.41 at a right
  // angle, and to less than 2 at the sharpest turn that is mitred.
  const auto mitre = [](Vec2 a, Vec2 b) { return (a + b) / (1 + glm::dot(a, b)); };
  if (count >= 2) {
    Vec2 side = SideOf(_joints[0].pixel, _joints[1].pixel);
    const Vec2 before = closed ? SideOf(_joints.back().pixel, _joints[0].pixel) : side;
    Mesh::Index rung =
        AddRung(batch, _joints[0], mitres(before, side) ? mitre(before, side) : side);
    const std::size_t last = closed ? count : count - 1;
    for (std::size_t i = 1; i <= last; ++i) {
      const Joint& joint = _joints[i < count ? i : 0];
      const bool ends = i == last && !closed;
      const Vec2 next = ends ? side : SideOf(joint.pixel, _joints[(i + 1) % count].pixel);
      const bool smooth = mitres(side, next);
      const Mesh::Index reached = AddRung(batch, joint, smooth ? mitre(side, next) : side);
      batch.JoinEdges(rung, reached);
      // At a sharp turn the joint gets a second rung, on the new side and not joined to the first.
      rung = smooth || i == last ? reached : AddRung(batch, joint, next);
      side = next;
    }
  }
  _joints.clear();
}

Mesh::Index Projector::AddRung(Batch& batch, const Joint& joint, Vec2 side) const {
  const Mesh::Index first = batch.NextIndex();
  const Vec2 middle = joint.pixel * _pixelToClip;
  const Vec2 offset = side * joint.reach * _pixelToClip;
  // In pixels, all of which blend evenly across the picture: the feather, how far the vertex is
  // from the middle, and how far the ribbon reaches.
  const Vec3 feather{joint.feather, 0, 0};
  // JoinEdges is handed only the first index of each pair, so the order of the two vertices must
  // match in every rung.
  batch.vertices.push_back(
      {{middle + offset, joint.depth}, feather, {joint.reach, joint.reach}, joint.color});
  batch.vertices.push_back(
      {{middle - offset, joint.depth}, feather, {-joint.reach, joint.reach}, joint.color});
  return first;
}

void Projector::AddRim(Batch& batch, const Mesh& mesh, const Mat4& matrix, Color color,
                       bool doubleSided) const {
  const std::vector<MeshVertex>& vertices = mesh.ForDrawing().vertices;
  const Mat4 toView = _worldToView * matrix;
  const auto pixelOf = [this](const Vec3& seen) {
    return Vec2{seen} * (_view.focalLength / seen.z);
  };
  for (const auto& [from, to, inner] : mesh.Rim()) {
    if (!(vertices[from].color.a > 0 || vertices[to].color.a > 0)) continue;
    const Vec3 a = Apply(toView, vertices[from].position);
    const Vec3 b = Apply(toView, vertices[to].position);
    const Vec3 c = Apply(toView, vertices[inner].position);
    if (!(std::min({a.z, b.z, c.z}) > _nearest)) continue;
    const Vec2 left = SideOf(pixelOf(a), pixelOf(b));
    // Positive when the triangle's third corner lies left of the edge, which here means it is seen
    // from behind.
    const float inset = glm::dot(pixelOf(c) - pixelOf(a), left);
    if (inset > 0 && !doubleSided) continue;

    const Vec2 outward = left * (inset > 0 ? -kThinnestLine : kThinnestLine);
    const Mesh::Index first = batch.NextIndex();
    // Each end gives two vertices, first on the edge and then outside it, so the pairs can be
    // joined like the rungs of a ribbon.
    for (const auto& [seen, index] : {std::pair{a, from}, std::pair{b, to}}) {
      for (const float out : {0.0f, 1.0f}) {
        batch.vertices.push_back(
            {{(pixelOf(seen) + outward * out) * _pixelToClip, DepthAt(1 / seen.z)},
             kRight,
             {out, 1},
             vertices[index].color * color});
      }
    }
    batch.JoinEdges(first, first + 2);
  }
}

bool Projector::AddSprite(Batch& batch, const Sprite& sprite) const {
  const Vec3 seen = Apply(_worldToView, sprite.position);
  if (!(seen.z > _nearest && sprite.size > 0 && sprite.color.a > 0)) return false;
  const float scale = _view.focalLength / seen.z;
  const Vec2 centre = Vec2{seen} * scale;
  const float wanted = sprite.size * scale / 2;
  const float radius = std::max(wanted, kSmallestSpriteRadius);
  const Vec2 outside = glm::abs(centre) - _view.size * 0.5f;
  if (!(outside.x < radius && outside.y < radius)) return false;

  // Light goes with area: a sprite at half the smallest radius keeps a quarter of its alpha.
  const float shrunk = wanted / radius;
  const float nearness = Clamp01((seen.z / _nearest - 1) / kFadeDistance);
  AddQuad(batch, centre, Vec2{radius}, DepthAt(1 / seen.z),
          sprite.color.WithAlpha(sprite.color.a * shrunk * shrunk * nearness));
  return true;
}

void Projector::AddQuad(Batch& batch, Vec2 centre, Vec2 halfSize, float depth, Color color) const {
  const Mesh::Index first = batch.NextIndex();
  for (const Vec2& corner : kQuadCorners) {
    batch.vertices.push_back(
        {{(centre + corner * halfSize) * _pixelToClip, depth}, {}, corner, color});
  }
  batch.JoinEdges(first, first + 2);
}

}  // namespace engine
