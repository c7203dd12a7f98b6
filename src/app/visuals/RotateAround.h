#pragma once

#include "app/Engine.h"
#include "engine/tween/Curve.h"

namespace aurelith {

/// Turns its object for ever, from its first frame on. Later changes to the fields have no effect.
class RotateAround : public Component {
 public:
  Vec3 _axis;            ///< Euler degrees about the object's own axes, turned in each cycle.
  float _duration = 1;   ///< Seconds for one cycle.
  Curve animationCurve;  ///< The progress within a cycle.

  static constexpr auto Fields() {
    return std::tuple{Field{"_axis", &RotateAround::_axis},
                      Field{"_duration", &RotateAround::_duration},
                      Field{"animationCurve", &RotateAround::animationCurve}};
  }

  static RotateAround& CreateComponent(Object& object, Vec3 amount, float duration,
                                       Curve curve = {});

  void SetEaseInOut() { animationCurve = Ease::InOut; }
  void SetLinear() { animationCurve = Ease::Linear; }

 private:
  void OnStart() override;
};

}  // namespace aurelith
