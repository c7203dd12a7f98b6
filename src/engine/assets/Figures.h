#pragma once

#include <vector>

#include "engine/core/Math.h"

/// Line drawings made from a few numbers. They are centred on the origin; flat ones lie in the x-y
/// plane. Angles are degrees, counted from +y towards +x like the hands of a clock.
namespace engine {

struct Stroke {
  std::vector<Vec3> points;
  bool closed = false;
};

using Figure = std::vector<Stroke>;

enum class Solid { Tetrahedron, Cube, Octahedron, Dodecahedron, Icosahedron };

namespace Figures {

/// Joins every `step`th of `sides` corners, in as many strokes as it takes to reach all of them.
Figure Polygon(float radius, int sides, int step = 1);

Stroke Arc(float radius, float fromDegrees, float toDegrees, int points);

/// Winds from `innerRadius` to `radius` while it rises by `height` along z. With `growth`, the
/// radius grows by the same factor in every turn instead of by the same amount.
struct Winding {
  float innerRadius = 0;
  float radius = 1;
  float turns = 3;
  float height = 0;
  bool growth = false;
};
Stroke Spiral(const Winding& winding, int points);

/// Petals that reach from `innerRadius` to `radius`, drawn in `turns` rounds. Between them the line
/// rises and falls by `height` along z, which makes a knot of it.
Stroke Rose(float innerRadius, float radius, int petals, int turns, float height, int points);

/// A smooth line through one place or more.
Stroke Path(const std::vector<Vec3>& through, int points);

/// One stroke for each edge. The corners lie at `radius` from the centre, where those of the
/// same solid from `Shapes` do.
Figure Edges(Solid solid, float radius);

}  // namespace Figures
}  // namespace engine
