#pragma once

#include <functional>
#include <vector>

#include "app/Engine.h"
#include "engine/render/LineRenderer.h"

/// The steps that all builders of lines on the globe share. Each line is a child named "Line ".
namespace aurelith::GlobeLines {

/// How many points an arc of a net or a path has.
inline constexpr int kArcPoints = 50;

/// `pointAt` for `count` evenly spaced shares from 0 to 1.
std::vector<Vec3> Sample(int count, const std::function<Vec3(double share)>& pointAt);

/// Along the great circle, with both ends.
std::vector<Vec3> Arc(Vec3 from, Vec3 to, int count);

/// The same between two places, in degrees.
std::vector<Vec3> Arc(double radius, double startLatitude, double endLatitude,
                      double startLongitude, double endLongitude, int count);

/// A line with the renderer's defaults. Its object stands at the origin of the world, or with
/// `Space::Local` at that of `builder`.
LineRenderer& Add(Object& builder, std::vector<Vec3> points, Space origin = Space::World);

/// The same with the settings and the material of `reference`.
LineRenderer& AddLike(const LineRenderer& reference, Object& builder, std::vector<Vec3> points,
                      Space origin = Space::World);

/// Destroys at once the object of every shown line below `builder`, and `builder` itself if it is
/// one.
void Clear(Object& builder);

}  // namespace aurelith::GlobeLines
