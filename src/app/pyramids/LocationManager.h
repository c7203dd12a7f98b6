#pragma once

#include "app/Engine.h"

namespace aurelith {

class GeoData;
class LocationInformation;

/// Knows the two sources of the user's own place.
class LocationManager : public Component {
 public:
  Ref<GeoData> _geoData;
  Ref<LocationInformation> _locationInformation;

  /// Does nothing, since neither source ever learns that place.
  void GotoMyLocation() {}
};

}  // namespace aurelith
