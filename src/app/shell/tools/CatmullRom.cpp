/*
 * Samples a spline through control points, either as a closed list of positions or as preview
 * lines. Both ways rest on AppendSegment, which leaves out the segment's first point, so the
 * caller has to put that in before the first segment.
 */
#include "app/shell/tools/CatmullRom.h"

#include <glm/gtx/spline.hpp>

#include "engine/render/LineRenderer.h"

namespace aurelith {

namespace {

constexpr int kPiecesPerSegment = 10;
constexpr float kPreviewWidth = 0.2f;

/// Appends the samples of the segment that starts at `points[index]`, without that point.
void AppendSegment(std::span<const Vec3> points, int index, std::vector<Vec3>& samples) {
  const auto near = [&](int step) {
    // The neighbours wrap round the list: with four points, segment 3 uses points 2, 3, 0 and 1.
    return points[CatmullRom::ClampListPos(index + step, points)];
  };
  // Starts at 1 because t = 0 is the point where the previous segment ended.
  for (int piece = 1; piece <= kPiecesPerSegment; ++piece) {
    const float t = static_cast<float>(piece) / kPiecesPerSegment;
    samples.push_back(CatmullRom::GetCatmullRomPosition(t, near(-1), near(0), near(1), near(2)));
  }
}

}  // namespace

Vec3 CatmullRom::GetCatmullRomPosition(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
  return glm::catmullRom(p0, p1, p2, p3, t);
}

std::vector<Vec3> CatmullRom::GetSplinePoints(std::span<const Vec3> points) {
  if (points.empty()) return {};
  std::vector<Vec3> samples{points.front()};
  // Four points give 1 + 4 * 10 = 41 samples, the last of them back at the first point.
  for (int index = 0; index < std::ssize(points); ++index) AppendSegment(points, index, samples);
  return samples;
}

void CatmullRom::DrawPreview() {
  if (_preview) _preview->DestroyImmediately();
  const int count = static_cast<int>(controlPointsList.size());
  for (int index = 0; index < count; ++index) {
    // An open curve has no neighbours to wrap to, so the first segment and the last two are left
    // out: five points draw segments 1 and 2.
    if (isLooping || (index > 0 && index < count - 2)) DisplayCatmullRomSpline(index);
  }
}

void CatmullRom::DisplayCatmullRomSpline(int index) {
  std::vector<Vec3> points;
  for (const auto& control : controlPointsList) points.push_back(control->Position());
  std::vector<Vec3> samples{points.at(index)};
  AppendSegment(points, index, samples);

  if (!_preview) _preview = Owner().AddChild("Preview");
  auto& line = _preview->Add<LineRenderer>();
  line.positions = std::move(samples);
  line.SetWidth(kPreviewWidth);
}

}  // namespace aurelith
