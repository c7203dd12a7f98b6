#pragma once

#include "app/Engine.h"

namespace aurelith {

/// Keeps its object turned to the main camera, and upright.
class LookAtCamera : public Component {
 public:
  /// True points +z at the camera. False points it away, which shows a flat thing's front.
  bool _switchDirection = false;
  Vec3 offsetV3;  ///< Added to the own position when pointing at the camera.

  static constexpr auto Fields() {
    return std::tuple{Field{"_switchDirection", &LookAtCamera::_switchDirection},
                      Field{"offsetV3", &LookAtCamera::offsetV3}};
  }

 private:
  void OnStart() override;
  void OnLateUpdate() override;

  Ref<Object> camTransform;
};

}  // namespace aurelith
