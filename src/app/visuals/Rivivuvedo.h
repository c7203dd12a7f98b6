#pragma once

#include "app/Engine.h"

namespace aurelith {

/// A figure that flies a level circle about the globe. It enters and leaves behind the globe, and
/// is hidden until `ShowKiha`.
class Rivivuvedo : public Component {
 public:
  float _speed = 0;         ///< Scene units per second, before the division by `_speedMod`.
  float _speedMod = 1;      ///< 0 freezes the figure.
  Ref<Object> _cameraYRot;  ///< The part of the camera's rig whose local yaw is its heading.

  static constexpr auto Fields() {
    return std::tuple{Field{"_speed", &Rivivuvedo::_speed},
                      Field{"_speedMod", &Rivivuvedo::_speedMod},
                      Field{"_cameraYRot", &Rivivuvedo::_cameraYRot}};
  }

  /// Shows the figure at its entry point, even when it is already flying.
  void ShowKiha();
  void UpdatePosition();
  /// Hides the figure once it has come round.
  void TestToFadeOut();

 private:
  void OnCreate() override { Owner().Hide(); }
  void OnUpdate() override;

  /// The point of the circle that the camera looks towards, in radians.
  float CameraAngle() const;

  float _radius = 0;
  float _rads = 0;
  Vec3 _nextPosV3;
  bool _hideKihaWhenSheHides = false;
  float _timeIn = 0;
};

}  // namespace aurelith
