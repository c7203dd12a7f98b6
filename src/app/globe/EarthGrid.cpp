/*
 * Draws a grid of meridians and parallels over the globe. `GenerateLines` steps through the
 * longitudes and then the latitudes, and each line is sampled as points on a sphere of the given
 * radius before it gets its material. A separate routine clears the lines at the end of a frame.
 */
#include "app/globe/EarthGrid.h"

#include <cmath>
#include <limits>

#include "app/globe/GlobeCoordinates.h"

namespace aurelith {

namespace {

constexpr int kLinePoints = 100;

/// Degrees by which a line stops short at both ends.
constexpr double kInset = 1e-9;

// The end itself gets no line: from -180 to 180 in steps of 30 there are 12, the last at 150. An
// increment of zero makes the quotient infinite or not a number, and one of the wrong sign makes
// it negative; each fails the test and gives no lines.
int LineCount(double start, double end, double increment) {
  const double count = (end - start) / increment;
  return count > 0 && count < std::numeric_limits<int>::max() ? static_cast<int>(count) : 0;
}

}  // namespace

void EarthGrid::GenerateLines() {
  for (int i = 0; i < LineCount(startLongitude, maxLongitude, longitudeIncrement); ++i) {
    // Multiplied out from the start, so rounding errors do not add up from line to line.
    const double longitude = startLongitude + longitudeIncrement * i;
    GenerateLatLongLine(earthRadius, startLatitude + kInset, maxLatitude - kInset, longitude,
                        longitude, kLinePoints);
  }
  for (int i = 0; i < LineCount(startLatitude, maxLatitude, latitudeIncrement); ++i) {
    const double latitude = startLatitude + latitudeIncrement * i;
    GenerateLatLongLine(earthRadius, latitude, latitude, startLongitude + kInset,
                        maxLongitude - kInset, kLinePoints);
  }
}

// A coordinate whose two ends are equal stays fixed along the line, which is how one method draws
// both meridians and parallels.
LineRenderer& EarthGrid::GenerateLatLongLine(double radius, double fromLatitude, double toLatitude,
                                             double fromLongitude, double toLongitude,
                                             int pointCount) {
  const auto pointAt = [&](double share) {
    return GlobeCoordinates::PositionFromLatLong(radius, std::lerp(fromLatitude, toLatitude, share),
                                                 std::lerp(fromLongitude, toLongitude, share));
  };
  LineRenderer& line = GlobeLines::Add(Owner(), GlobeLines::Sample(pointCount, pointAt));
  line.material = LineRendererMaterial;
  return line;
}

Routine EarthGrid::CLatLongLineSetup() {
  co_await EndOfFrame{};
  ClearLineRenderers();
}

}  // namespace aurelith
