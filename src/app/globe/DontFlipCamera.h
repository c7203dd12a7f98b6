#pragma once

#include "app/globe/CameraControl.h"

namespace aurelith {

/// Suspends the camera's roll correction while it is live.
class DontFlipCamera : public Component {
  void OnEnable() override { CameraControl::FlipCamera(false); }
  void OnDisable() override { CameraControl::FlipCamera(true); }
};

}  // namespace aurelith
