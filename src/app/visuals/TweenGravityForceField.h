#pragma once

#include "app/Engine.h"
#include "engine/tween/Tween.h"

namespace aurelith {

/// Swings a strength to and fro for ever. No force field listens to it.
class TweenGravityForceField : public Component {
 public:
  float _start = 0;
  float _end = 0;
  float _time = 1;  ///< Seconds each way.

  static constexpr auto Fields() {
    return std::tuple{Field{"_start", &TweenGravityForceField::_start},
                      Field{"_end", &TweenGravityForceField::_end},
                      Field{"_time", &TweenGravityForceField::_time}};
  }

  void UpdateGravity(float /*value*/) {}

 private:
  void OnStart() override {
    Tween::Value(*this, _start, _end, [this](float value) { UpdateGravity(value); },
                 {.duration = _time, .ease = Ease::InOut, .loop = Loop::PingPong});
  }
};

}  // namespace aurelith
