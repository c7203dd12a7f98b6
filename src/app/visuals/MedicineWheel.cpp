/*
 * Samples two splines at fractions of their length and turns the points into quadrant outlines,
 * quadrant meshes and full circles. Setting the flag makes the next update build the four outlines
 * and then the four meshes; the circles are built only by their own calls. Each builder checks its
 * resolution first, then refreshes the spline lengths, then samples.
 */
#include "app/visuals/MedicineWheel.h"

#include <algorithm>

#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Spline.h"

namespace aurelith {
namespace {

// The quadrants begin an eighth of the way round, so they cover 0.125 to 0.375, then on to 0.625,
// 0.875 and 1.125.
constexpr float kNorthStart = 0.125f;
constexpr float kQuadrant = 0.25f;
constexpr int kFewestPoints = 2;

/// Two quads of the band, by the offsets of their corners: outer ones are even, inner ones odd.
constexpr Mesh::Index kGroupTriangles[] = {2, 0, 1, 1, 3, 2, 2, 3, 5, 2, 5, 4};
// A group touches six vertices but advances by four, so its last pair is also the next group's
// first pair.
constexpr int kVerticesPerGroup = 4;

float Share(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }

Vec3 Sample(Spline& spline, float fraction) {
  // Takes away only the object's position; its rotation and scale stay in the points.
  return spline.PositionAt(fraction) - spline.Owner().Position();
}

std::string AsText(const Vec3& v) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z); }

}  // namespace

void MedicineWheel::GenerateQuadrantLineRenderer(LineRenderer& line, float from, float to) {
  // The arcs below divide by the resolution less one, so a single point would divide by zero.
  if (!IsFineEnough(std::min(_innerResolution, _outerResolution), kFewestPoints)) return;
  RefreshSplines();
  line.positions.clear();
  for (int i = 0; i < _innerResolution; ++i) {
    line.positions.push_back(
        Sample(*_innerCircleSpline, Lerp(from, to, Share(i, _innerResolution - 1))));
  }
  for (int i = 0; i < _outerResolution; ++i) {
    // Runs from `to` back to `from`, so the outline crosses the band at `to` instead of jumping to
    // the other end.
    line.positions.push_back(
        Sample(*_outerCircleSpline, Lerp(to, from, Share(i, _outerResolution - 1))));
  }
}

void MedicineWheel::GenerateQuadrantMesh(MeshRenderer& holder, float from, float to) {
  if (!IsFineEnough(_doubleMeshResolution, 1)) return;
  RefreshSplines();

  std::vector<Vec3> vertices;
  // A resolution of 8 gives 16 segments, 17 columns and 34 vertices; the last group starts at 28
  // and ends at 33.
  const int segments = 2 * _doubleMeshResolution;
  for (int column = 0; column <= segments; ++column) {
    float fraction = Lerp(from, to, Share(column, segments));
    // The last quadrant passes the splines' end, so 1.0625 becomes 0.0625.
    if (fraction > 1) fraction -= 1;
    const Vec3 outer = Sample(*_outerCircleSpline, fraction);
    const Vec3 inner = Sample(*_innerCircleSpline, fraction);
    vertices.insert(vertices.end(), {outer, inner});
    Log::Info("{} {} {}", fraction, AsText(outer), AsText(inner));
  }

  std::vector<Mesh::Index> indices;
  for (int group = 0; group < _doubleMeshResolution; ++group) {
    Log::Info("{}", indices.size());
    for (const Mesh::Index offset : kGroupTriangles) {
      indices.push_back(group * kVerticesPerGroup + offset);
    }
  }

  // A mesh that is already there is refilled in place, so whatever else shares it changes too.
  if (!holder.mesh) holder.mesh = std::make_shared<Mesh>();
  holder.mesh->SetVertices(std::move(vertices));
  holder.mesh->SetIndices(std::move(indices));
  holder.mesh->RecalculateNormals();
}

void MedicineWheel::GenerateInnerCircle() {
  GenerateCircle(*_innerCircle, *_innerCircleSpline, _innerResolution);
}

void MedicineWheel::GenerateOuterCircle() {
  GenerateCircle(*_outerCircle, *_outerCircleSpline, _outerResolution);
}

void MedicineWheel::OnUpdate() {
  // Clears the request as it reads it, so one request builds once.
  if (!std::exchange(_generateMedicineWheel, false)) return;
  Log::Info("generating medecine wheel");

  float from = kNorthStart;
  // The order matters, as each takes the quarter after the one before.
  for (const auto& line : {_nQuadrant, _eQuadrant, _sQuadrant, _wQuadrant}) {
    GenerateQuadrantLineRenderer(*line, from, from + kQuadrant);
    from += kQuadrant;
  }
  from = kNorthStart;
  for (const auto& holder : {_nQuadrantMesh, _eQuadrantMesh, _sQuadrantMesh, _wQuadrantMesh}) {
    GenerateQuadrantMesh(*holder, from, from + kQuadrant);
    from += kQuadrant;
  }
}

void MedicineWheel::RefreshSplines() const {
  // Sampling goes by shares of the length, so this must come first.
  _innerCircleSpline->RefreshLength();
  _outerCircleSpline->RefreshLength();
}

bool MedicineWheel::IsFineEnough(int resolution, int least) const {
  if (resolution >= least) return true;
  Log::Error("\"{}\": a resolution of {} is below {}", Owner().Name(), resolution, least);
  return false;
}

void MedicineWheel::GenerateCircle(LineRenderer& line, Spline& spline, int resolution) const {
  if (!IsFineEnough(resolution, kFewestPoints)) return;
  spline.RefreshLength();
  line.positions.clear();
  // Divides by the whole resolution, as the end of a closed spline is its start: 24 points stop at
  // 23/24.
  for (int i = 0; i < resolution; ++i)
    line.positions.push_back(Sample(spline, Share(i, resolution)));
}

}  // namespace aurelith
