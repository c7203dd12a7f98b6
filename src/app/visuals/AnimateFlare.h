#pragma once

#include "app/Engine.h"
#include "engine/tween/Tweens.h"

namespace aurelith {

/// Each time it is enabled, the lens flare on its object rises from the parent's origin to where it
/// stood, and changes its brightness.
class AnimateFlare : public Component {
 public:
  float startIntensity = 0;
  float endIntensity = 1;
  float duration = 1;  ///< Seconds for the change of brightness.
  float delay = 0;     ///< Seconds before that.

  static constexpr auto Fields() {
    return std::tuple{Field{"startIntensity", &AnimateFlare::startIntensity},
                      Field{"endIntensity", &AnimateFlare::endIntensity},
                      Field{"duration", &AnimateFlare::duration},
                      Field{"delay", &AnimateFlare::delay}};
  }

  void UpdateFlareIntensity(float brightness);

 private:
  void OnEnable() override;

  TweenHandle _flight;
  TweenHandle _glow;
};

}  // namespace aurelith
