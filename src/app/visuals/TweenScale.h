#pragma once

#include "app/Engine.h"
#include "engine/tween/Tween.h"

namespace aurelith {

/// Scales its object when asked to.
class TweenScale : public Component {
 public:
  Vec3 scale{1};   ///< The local scale to reach.
  float time = 1;  ///< Seconds.
  Curve _aniCurve;

  static constexpr auto Fields() {
    return std::tuple{Field{"scale", &TweenScale::scale}, Field{"time", &TweenScale::time},
                      Field{"_aniCurve", &TweenScale::_aniCurve}};
  }

  void RunTween() { Tween::LocalScale(Owner(), scale, {.duration = time, .ease = _aniCurve}); }
};

}  // namespace aurelith
