#pragma once

#include "app/Engine.h"

/// Latitudes and longitudes are degrees.
namespace aurelith::GlobeCoordinates {

/// The point of a place on a sphere about the origin, with north at -y and longitude 0 at +z. A
/// half turn about x brings it to where the globe shows that place.
Vec3 PositionFromLatLong(double radius, double latitude, double longitude);

/// The rotation that points +z at a place on the globe.
Quat RotationFacingLatLong(float latitude, float longitude);

}  // namespace aurelith::GlobeCoordinates
