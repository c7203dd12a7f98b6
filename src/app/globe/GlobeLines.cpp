/*
 * Turns functions of a share from 0 to 1 into polylines and hangs each on a child object of a
 * builder. Both forms of Arc end in Sample; the one for places first converts them to points on
 * the sphere.
 */
#include "app/globe/GlobeLines.h"

#include <algorithm>

#include "app/globe/GlobeCoordinates.h"
#include "app/shell/ComponentUtils.h"

namespace aurelith::GlobeLines {

std::vector<Vec3> Sample(int count, const std::function<Vec3(double)>& pointAt) {
  std::vector<Vec3> points;
  points.reserve(std::max(count, 0));
  for (int k = 0; k < count; ++k) {
    // Dividing by the count less one reaches both ends: a count of 3 gives the shares 0, 0.5 and
    // 1. A count of 1 divides by 1 and gives share 0.
    points.push_back(pointAt(static_cast<double>(k) / std::max(count - 1, 1)));
  }
  return points;
}

std::vector<Vec3> Arc(Vec3 from, Vec3 to, int count) {
  return Sample(count, [&](double share) { return Slerp(from, to, static_cast<float>(share)); });
}

std::vector<Vec3> Arc(double radius, double startLatitude, double endLatitude,
                      double startLongitude, double endLongitude, int count) {
  return Arc(GlobeCoordinates::PositionFromLatLong(radius, startLatitude, startLongitude),
             GlobeCoordinates::PositionFromLatLong(radius, endLatitude, endLongitude), count);
}

LineRenderer& Add(Object& builder, std::vector<Vec3> points, Space origin) {
  Object& object = Object::Create("Line ");
  object.SetParent(&builder, origin);
  auto& line = object.Add<LineRenderer>();
  line.positions = std::move(points);
  return line;
}

LineRenderer& AddLike(const LineRenderer& reference, Object& builder, std::vector<Vec3> points,
                      Space origin) {
  LineRenderer& line = Add(builder, {}, origin);
  ComponentUtils::GetCopyOf(line, reference);
  line.material = reference.material;
  // Assigned after the copy, so that the reference's own points cannot end up in the new line.
  line.positions = std::move(points);
  return line;
}

void Clear(Object& builder) {
  for (LineRenderer* line : builder.GetAllBelow<LineRenderer>()) {
    // An earlier pass may have destroyed this object already, for instance together with its
    // parent.
    if (!line->Owner().IsDestroyed()) line->Owner().DestroyImmediately();
  }
}

}  // namespace aurelith::GlobeLines
