#pragma once

#include "app/Engine.h"
#include "engine/tween/Curve.h"

namespace aurelith {

/// Moves its object along the local z axis by a curve, starting each time it is enabled.
class Pulse : public Component {
 public:
  bool _looping = false;  ///< Whether one pulse follows another without a pause.
  float _time = 1;        ///< Seconds for one pulse.
  float _delay = 0;       ///< Seconds before the first.
  float _depth = 0;       ///< Scene units at the curve's value 1.
  Curve _animationCurve;

  static constexpr auto Fields() {
    return std::tuple{Field{"_looping", &Pulse::_looping}, Field{"_time", &Pulse::_time},
                      Field{"_delay", &Pulse::_delay}, Field{"_depth", &Pulse::_depth},
                      Field{"_animationCurve", &Pulse::_animationCurve}};
  }

  static Pulse& CreateComponent(Object& object, float time, float delay, float depth, Curve curve,
                                bool looping);

  /// Ends with the object on its parent's origin.
  Routine cAnimatePulse(float delay);

 private:
  void OnCreate() override { _baseZ = Owner().LocalPosition().z; }
  void OnEnable() override { StartRoutine(cAnimatePulse(_delay)); }
  void OnDisable() override { StopAllRoutines(); }

  float _baseZ = 0;
};

}  // namespace aurelith
