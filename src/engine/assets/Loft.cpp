/*
 * Builds a triangle grid over a set of strokes. For each column, MakeMesh takes the point at the
 * same share of every stroke, runs a smooth curve through these points to place the rows, and
 * joins the new vertices to the column before.
 */
#include "engine/assets/Loft.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Mesh.h"
#include "engine/tween/Spline.h"

namespace engine {
namespace {

int Segments(const Stroke& stroke) {
  // A closed stroke has one segment more, from its last point back to its first.
  return static_cast<int>(stroke.points.size()) - (stroke.closed ? 0 : 1);
}

float Share(int index, int count) {
  return static_cast<float>(index) / static_cast<float>(count - 1);
}

Vec3 PointAt(const Stroke& stroke, float share) {
  const float along = share * static_cast<float>(Segments(stroke));
  const auto first = static_cast<std::size_t>(along);
  const std::size_t count = stroke.points.size();
  // At share 1 an open stroke gives its last point, as the fraction is 0, and a closed one wraps
  // round to its first. A stroke of one point gives that point throughout, which makes a tip.
  return Lerp(stroke.points[first % count], stroke.points[(first + 1) % count], glm::fract(along));
}

/// From 0 to 1 without a visible pattern, and the same in every run.
float Scatter(int index) {
  constexpr double kStir = 0.7548776662;
  return static_cast<float>(std::fmod(kStir * index * (index + 1), 1));
}

}  // namespace

int Loft::Columns() const {
  // Starting at 1 guarantees two columns, so that Share never divides by zero here.
  int segments = 1;
  for (const Stroke& stroke : strokes) segments = std::max(segments, Segments(stroke));
  return segments + 1;
}

std::shared_ptr<Mesh> Loft::MakeMesh() const {
  const int columns = Columns();
  std::vector<Vec3> vertices;
  std::vector<Color> colors;
  std::vector<Mesh::Index> indices;
  for (int column = 0; column < columns; ++column) {
    std::vector<Vec3> rib;
    for (const Stroke& stroke : strokes) rib.push_back(PointAt(stroke, Share(column, columns)));
    Color color = along.Evaluate(Share(column, columns));
    // The last column repeats the first one's streak, so that a closed skin has no seam.
    color.a *= 1 - streaks * Scatter(column % (columns - 1));

    for (int row = 0; row < rows; ++row) {
      const auto here = static_cast<Mesh::Index>(vertices.size());
      const float share = Share(row, rows);
      vertices.push_back(SmoothPoint(rib, false, share * static_cast<float>(rib.size() - 1)));
      colors.push_back(color * across.Evaluate(share));
      if (column == 0 || row == 0) continue;
      // Vertices are stored column by column, so the same row of the column before lies rows
      // places back. With two rows, vertex 3 gives the triangles 0, 1, 3 and 0, 3, 2.
      const Mesh::Index beside = here - rows;
      indices.insert(indices.end(), {beside - 1, beside, here, beside - 1, here, here - 1});
    }
  }

  auto mesh = std::make_shared<Mesh>("Loft");
  mesh->SetVertices(std::move(vertices));
  mesh->SetColors(std::move(colors));
  mesh->SetIndices(std::move(indices));
  return mesh;
}

}  // namespace engine
