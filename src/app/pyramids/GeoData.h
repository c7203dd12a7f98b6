#pragma once

#include "app/Engine.h"
#include "app/pyramids/LocationInfo.h"

namespace aurelith {

/// Holds the user's own place. The app never asks for it, so it stays unknown.
class GeoData : public Component {
 public:
  LocationInfo _locationInfo;
  bool _locationAquired = false;

 private:
  void OnStart() override {
    _locationAquired = false;
    StartRoutine(GetLocationInformation());
  }

  Routine GetLocationInformation() { co_await EndOfFrame{}; }
};

}  // namespace aurelith
