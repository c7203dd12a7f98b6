#pragma once

#include "app/Engine.h"

namespace aurelith {

/// Circles a target, and shows its object for a while every six to seven minutes, starting with its
/// first frame.
class FairyMovement : public Component {
 public:
  Ref<Object> target;
  float Speed = 0;        ///< Degrees per second about the vertical through the target.
  float TurnOffTime = 0;  ///< Seconds that each visit lasts.

  static constexpr auto Fields() {
    return std::tuple{Field{"target", &FairyMovement::target},
                      Field{"Speed", &FairyMovement::Speed},
                      Field{"TurnOffTime", &FairyMovement::TurnOffTime}};
  }

  void TurnOn();
  void TurnOff() { Owner().Hide(); }

 private:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace aurelith
