#pragma once

#include "app/Engine.h"

namespace aurelith {

/// Zooms and turns the camera each time it is enabled. An activation scene that carries one is not
/// given the standard camera pose.
class TransitionCamera : public Component {
 public:
  bool zoom = false;
  bool zoomFrom = false;  ///< Start at `zoomPositionFrom` instead of the present distance.
  float zoomPositionFrom = 0;
  float zoomPosition = 0;
  float zoomTime = 0;   ///< Seconds.
  float zoomDelay = 0;  ///< Seconds.
  bool rotate = false;
  Vec3 rotationTo;             ///< The rig's Euler angles.
  bool instantRotate = false;  ///< Otherwise the turn takes a second.

  static constexpr auto Fields() {
    return std::tuple{Field{"zoom", &TransitionCamera::zoom},
                      Field{"zoomFrom", &TransitionCamera::zoomFrom},
                      Field{"zoomPositionFrom", &TransitionCamera::zoomPositionFrom},
                      Field{"zoomPosition", &TransitionCamera::zoomPosition},
                      Field{"zoomTime", &TransitionCamera::zoomTime},
                      Field{"zoomDelay", &TransitionCamera::zoomDelay},
                      Field{"rotate", &TransitionCamera::rotate},
                      Field{"rotationTo", &TransitionCamera::rotationTo},
                      Field{"instantRotate", &TransitionCamera::instantRotate}};
  }

 private:
  void OnEnable() override;
  void Zoom() const;
  void Turn() const;
};

}  // namespace aurelith
