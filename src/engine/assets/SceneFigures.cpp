/*
 * Turns a scene record into strokes. ReadShape takes the members that go with the named shape and
 * builds its figure, then ReadFigure stretches, rotates and moves the points of each stroke. The
 * readers for a stroke and for a list of points share this path, but refuse a shape of several
 * strokes. ReadFigure leaves `Finish` to its caller, who may have further members to take from the
 * same record.
 */
#include "engine/assets/SceneFigures.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/SceneBuilder.h"

namespace engine {
namespace {

/// The solids come first, in the order of `Solid`.
enum class Shape {
  // ReadShape casts the solids straight to `Solid`, so a shape that is not a solid belongs after
  // them and needs a case of its own there.
  Tetrahedron,
  Cube,
  Octahedron,
  Dodecahedron,
  Icosahedron,
  Circle,
  Arc,
  Polygon,
  Spiral,
  Helix,
  Rose,
  Path
};

constexpr int kPointsPerTurn = 72;

/// The record's "points", else enough for a smooth line that bends by so many whole turns.
int ReadPointCount(SceneRecord& record, float turns) {
  constexpr float kFewest = 8;
  constexpr float kMost = 1'000;
  // Half a turn gives 36 points, a twentieth is raised to 8 and twenty turns are cut to 1000.
  // These limits hold for the fallback only: a written "points" just has to be 2 or more.
  const float fitting = std::clamp(std::abs(turns) * kPointsPerTurn, kFewest, kMost);
  return record.GetCount("points", static_cast<int>(fitting), 2);
}

Stroke ReadArc(SceneRecord& record, float radius) {
  const auto angles = record.Need("angles").As<Vec2>();
  // Angles are in degrees and may run backwards: 0 to 90 is a quarter turn, so 18 points.
  return Figures::Arc(radius, angles.x, angles.y,
                      ReadPointCount(record, (angles.y - angles.x) / 360));
}

Stroke ReadSpiral(SceneRecord& record, Figures::Winding winding) {
  record.Read("innerRadius", winding.innerRadius);
  record.Read("turns", winding.turns);
  record.Read("height", winding.height);
  record.Read("growth", winding.growth);
  // Checked after the reads, so that it covers the file's radii as well as the defaults that
  // ReadShape passed in.
  if (winding.growth && (winding.innerRadius <= 0 || winding.radius <= 0)) {
    record.Need("growth").Fail("needs both radii above 0");
  }
  return Figures::Spiral(winding, ReadPointCount(record, winding.turns));
}

Stroke ReadRose(SceneRecord& record, float radius) {
  const int petals = record.GetCount("petals", 6, 1);
  const int turns = record.GetCount("turns", 1, 1);
  // Six petals and one turn count as 4 turns, so 288 points; that becomes 50 for each petal and
  // 300 in all. A written "points" is rounded up in the same way.
  const int points =
      ReadPointCount(record, static_cast<float>(petals) / 2 + static_cast<float>(turns));
  // A whole, even number for each petal, so that all of them look alike.
  const int perPetal = (points / petals / 2 + 1) * 2;
  return Figures::Rose(record.Get("innerRadius", 0.0f), radius, petals, turns,
                       record.Get("height", 0.0f), perPetal * petals);
}

Stroke ReadPath(SceneRecord& record) {
  constexpr float kTurnsPerPlace = 0.06f;
  const auto through = record.Need("through").As<std::vector<Vec3>>();
  if (through.size() < 2) record.Need("through").Fail("needs two places or more");
  return Figures::Path(through,
                       ReadPointCount(record, kTurnsPerPlace * static_cast<float>(through.size())));
}

Figure ReadShape(SceneRecord& record) {
  const float radius = record.Get("radius", 1.0f);
  switch (const auto shape = record.Need("shape").As<Shape>()) {
    case Shape::Circle: return Figures::Polygon(radius, ReadPointCount(record, 1));
    case Shape::Arc: return {ReadArc(record, radius)};
    case Shape::Polygon:
      return Figures::Polygon(radius, record.GetCount("sides", 6, 2),
                              record.GetCount("step", 1, 1));
    case Shape::Spiral: return {ReadSpiral(record, {.radius = radius})};
    case Shape::Helix:
      return {ReadSpiral(record, {.innerRadius = radius, .radius = radius, .height = 2 * radius})};
    case Shape::Rose: return {ReadRose(record, radius)};
    case Shape::Path: return {ReadPath(record)};
    // Only the solids get here.
    default: return Figures::Edges(static_cast<Solid>(shape), radius);
  }
}

}  // namespace

Figure ReadFigure(SceneRecord& record) {
  Figure figure = ReadShape(record);
  const Quat rotation = record.Get("rotation", Quat{});
  const Vec3 center = record.Get("center", Vec3{});
  const Vec3 stretch = record.Get("stretch", Vec3{1});
  for (Stroke& stroke : figure) {
    record.Value().Builder().Spend(record.Value(), stroke.points.size());
    // Stretching comes before rotation, so it follows the shape's own axes and not the turned
    // ones.
    for (Vec3& point : stroke.points) point = center + rotation * (stretch * point);
  }
  return figure;
}

void ReadValue(const SceneValue& value, Stroke& stroke) {
  if (!value.Is(SceneValue::Kind::Record)) {
    // The explicit `<Vec3>` picks the list template. A plain call would choose the overload below,
    // which reads a Stroke and would come back here without end.
    ReadValue<Vec3>(value, stroke.points);
    return;
  }
  SceneRecord record(value);
  Figure figure = ReadFigure(record);
  record.Finish();
  if (figure.size() != 1) value.Fail("must be a shape that is drawn in one stroke");
  stroke = std::move(figure.front());
}

void ReadValue(const SceneValue& value, std::vector<Vec3>& points) {
  points = value.As<Stroke>().points;
}

}  // namespace engine
