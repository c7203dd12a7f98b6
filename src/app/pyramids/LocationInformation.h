#pragma once

#include "app/Engine.h"

namespace aurelith {

/// The device's own coordinates in degrees, which the app never asks for.
class LocationInformation : public Component {
 public:
  bool _locationAquired = false;
  float _lat = 0;
  float _lon = 0;
};

}  // namespace aurelith
