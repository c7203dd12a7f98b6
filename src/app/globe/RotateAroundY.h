#pragma once

#include "app/Engine.h"

namespace aurelith {

/// Turns its object steadily about its own up axis.
class RotateAroundY : public Component {
 public:
  float rotateSpeed = 0;  ///< Degrees per second.

  static constexpr auto Fields() {
    return std::tuple{Field{"rotateSpeed", &RotateAroundY::rotateSpeed}};
  }

 private:
  void OnUpdate() override { Owner().Rotate(kUp, rotateSpeed * Time::Delta()); }
};

}  // namespace aurelith
