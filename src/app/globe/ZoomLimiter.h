#pragma once

#include "app/globe/CameraControl.h"

namespace aurelith {

/// Sets the range of the pinch while it is live. Afterwards the camera has the range that it was
/// created with, whatever another limiter wants.
class ZoomLimiter : public Component {
 public:
  float _maxZoomAllowed = 0;  ///< The greatest distance.
  float _minZoomAllowed = 0;

  static constexpr auto Fields() {
    return std::tuple{Field{"_maxZoomAllowed", &ZoomLimiter::_maxZoomAllowed},
                      Field{"_minZoomAllowed", &ZoomLimiter::_minZoomAllowed}};
  }

 private:
  void OnEnable() override {
    CameraControl::SetMaxZoom(_maxZoomAllowed);
    CameraControl::SetMinZoom(_minZoomAllowed);
  }

  void OnDisable() override { CameraControl::ResetZoomLevels(); }
};

}  // namespace aurelith
