#pragma once

#include "app/globe/CameraControl.h"

namespace aurelith {

/// Locks or unlocks the camera while it is live, and does the opposite afterwards.
class SetCameraLock : public Component {
 public:
  bool CameraLocked = false;

  static constexpr auto Fields() {
    return std::tuple{Field{"CameraLocked", &SetCameraLock::CameraLocked}};
  }

 private:
  void OnEnable() override {
    Log::Info("Camera Lock {}", CameraLocked ? "True" : "False");
    CameraControl::SetCameraLocked(CameraLocked);
  }

  void OnDisable() override { CameraControl::SetCameraLocked(!CameraLocked); }
};

}  // namespace aurelith
