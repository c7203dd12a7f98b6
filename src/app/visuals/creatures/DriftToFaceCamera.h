#pragma once

#include <cmath>

#include "app/Engine.h"
#include "app/visuals/MainCamera.h"

namespace aurelith {

/// Lets its object follow the camera's rotation at leisure, so that what circles its z axis soon
/// frames the middle of the picture again.
class DriftToFaceCamera : public Component {
 public:
  /// Seconds in which it makes up about two thirds of a turn.
  float lag = 1;

 private:
  void OnStart() override { Owner().SetRotation(MainCameraObject().Rotation()); }
  void OnUpdate() override {
    Owner().SetRotation(
        Nlerp(MainCameraObject().Rotation(), Owner().Rotation(), std::exp(-Time::Delta() / lag)));
  }
};

}  // namespace aurelith
