#pragma once

#include "app/globe/CameraControl.h"

namespace aurelith {

/// Keeps drags from turning the camera while it is live.
class RotationLimiter : public Component {
  void OnEnable() override { CameraControl::SetRotationEnabled(false); }
  void OnDisable() override { CameraControl::SetRotationEnabled(true); }
  void OnDestroy() override { CameraControl::SetRotationEnabled(true); }
};

}  // namespace aurelith
