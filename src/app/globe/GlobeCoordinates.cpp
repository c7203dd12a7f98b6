#include "app/globe/GlobeCoordinates.h"

#include <cmath>

namespace aurelith::GlobeCoordinates {

Vec3 PositionFromLatLong(double radius, double latitude, double longitude) {
  // Neither is the true value to double precision: a pole stays a hair off the axis.
  constexpr double kQuarterTurnBack = -1.5707957744598389;
  constexpr double kHalfTurn = 3.1415927410125732;
  const double theta = kQuarterTurnBack - latitude * kHalfTurn / 180;
  const double phi = kQuarterTurnBack - longitude * kHalfTurn / 180;
  return {radius * std::sin(theta) * std::cos(phi), radius * std::cos(theta),
          radius * std::sin(theta) * std::sin(phi)};
}

Quat RotationFacingLatLong(float latitude, float longitude) {
  return Euler(180, 0, 0) * Euler(latitude, longitude, 0);
}

}  // namespace aurelith::GlobeCoordinates
