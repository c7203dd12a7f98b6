/*
 * Computes the points of line drawings from a few numbers. Arc, Spiral, Rose and Path each hand a
 * function to Sample, which steps a share from 0 to 1 and collects one point per step. Edges
 * instead takes corners from the meshes in Shapes and finds the edges by distance.
 */
#include "engine/assets/Figures.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/render/Shapes.h"
#include "engine/tween/Spline.h"

namespace engine::Figures {
namespace {

// Sine gives x and cosine gives y, so 0 turns lies at +y and 0.25 turns at +x.
Vec3 OnCircle(float radius, float turns, float z = 0) {
  return {radius * std::sin(turns * kTau), radius * std::cos(turns * kTau), z};
}

/// Samples `at` from 0 to 1; a closed stroke leaves out the end, which is its start.
template <class Function>
Stroke Sample(int points, bool closed, Function at) {
  Stroke stroke{.closed = closed};
  // Four points fall at 0, 1/4, 1/2 and 3/4 when closed, but at 0, 1/3, 2/3 and 1 when open. An
  // open stroke needs at least two.
  const auto steps = static_cast<float>(closed ? points : points - 1);
  for (int i = 0; i < points; ++i) stroke.points.push_back(at(static_cast<float>(i) / steps));
  return stroke;
}

/// A list that names each of the solid's corners at least once, at any distance from the centre.
std::vector<Vec3> CornersOf(Solid solid) {
  switch (solid) {
    case Solid::Tetrahedron: return Shapes::Tetrahedron()->Vertices();
    case Solid::Cube: return Shapes::Box()->Vertices();
    case Solid::Octahedron: return Shapes::Octahedron()->Vertices();
    case Solid::Dodecahedron:  // Its corners lie where its dual has faces.
      return Shapes::Icosahedron()->Normals();
    case Solid::Icosahedron: return Shapes::Icosahedron()->Vertices();
  }
  return {};
}

std::vector<Vec3> UnitCorners(Solid solid) {
  constexpr float kSamePlace = 0.999f;
  std::vector<Vec3> corners;
  for (const Vec3& named : CornersOf(solid)) {
    const Vec3 corner = Normalized(named);
    // Directions less than about 2.6 degrees apart count as one corner, which absorbs rounding;
    // the corners of these solids lie much further apart.
    const auto isSame = [&](const Vec3& known) { return glm::dot(known, corner) > kSamePlace; };
    if (std::ranges::none_of(corners, isSame)) corners.push_back(corner);
  }
  return corners;
}

}  // namespace

Figure Polygon(float radius, int sides, int step) {
  // Six sides with step 2 give two strokes, corners 0, 2, 4 and 1, 3, 5. Five sides with step 2
  // give one star through 0, 2, 4, 1, 3.
  const int strokes = std::gcd(sides, step);
  Figure figure(strokes, {.closed = true});
  for (int first = 0; first < strokes; ++first) {
    for (int i = 0; i < sides / strokes; ++i) {
      const auto corner = static_cast<float>((first + i * step) % sides);
      figure[first].points.push_back(OnCircle(radius, corner / static_cast<float>(sides)));
    }
  }
  return figure;
}

Stroke Arc(float radius, float fromDegrees, float toDegrees, int points) {
  return Sample(points, false,
                [&](float t) { return OnCircle(radius, Lerp(fromDegrees, toDegrees, t) / 360); });
}

Stroke Spiral(const Winding& winding, int points) {
  return Sample(points, false, [&](float t) {
    // Growth interpolates the logarithm, so halfway from 1 to 4 the radius is 2, not 2.5. Both
    // radii must then be above zero.
    const float radius =
        winding.growth ? std::exp(Lerp(std::log(winding.innerRadius), std::log(winding.radius), t))
                       : Lerp(winding.innerRadius, winding.radius, t);
    return OnCircle(radius, winding.turns * t, winding.height * (t - 0.5f));
  });
}

Stroke Rose(float innerRadius, float radius, int petals, int turns, float height, int points) {
  return Sample(points, true, [&](float t) {
    // The tips lie where this is a multiple of pi: five petals in two turns put successive tips
    // 144 degrees apart.
    const float half = kPi * static_cast<float>(petals) * t;
    // Petals that meet in the centre are pointed there; others form a smooth wave.
    const float reach = innerRadius == 0 ? std::abs(std::cos(half)) : (1 + std::cos(2 * half)) / 2;
    return OnCircle(Lerp(innerRadius, radius, reach), static_cast<float>(turns) * t,
                    height / 2 * std::sin(2 * half));
  });
}

Stroke Path(const std::vector<Vec3>& through, int points) {
  const auto segments = static_cast<float>(through.size() - 1);
  return Sample(points, false, [&](float t) { return SmoothPoint(through, false, t * segments); });
}

Figure Edges(Solid solid, float radius) {
  const std::vector<Vec3> corners = UnitCorners(solid);
  // The corners of a regular solid are all alike, so the shortest distance from the first one is
  // the edge length everywhere.
  float edge = glm::distance(corners[0], corners[1]);
  for (std::size_t i = 2; i < corners.size(); ++i) {
    edge = std::min(edge, glm::distance(corners[0], corners[i]));
  }

  // Allows for rounding only: in a cube the next distance, across a face, is already 1.41 times
  // the edge.
  constexpr float kTolerance = 1.01f;
  Figure figure;
  for (auto a = corners.begin(); a != corners.end(); ++a) {
    for (auto b = a + 1; b != corners.end(); ++b) {
      if (glm::distance(*a, *b) < edge * kTolerance) figure.push_back({{*a * radius, *b * radius}});
    }
  }
  return figure;
}

}  // namespace engine::Figures
