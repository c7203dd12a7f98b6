#pragma once

#include "app/Engine.h"

namespace aurelith {

/// Keeps its object exactly on the main camera.
class FollowCamera : public Component {
  void OnEnable() override;
  /// Late, so that it does not trail the camera by a frame.
  void OnLateUpdate() override;

  Ref<Object> _cameraTransform;
};

}  // namespace aurelith
