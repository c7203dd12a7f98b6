#pragma once

#include <memory>

#include "app/Engine.h"
#include "engine/render/Material.h"
#include "engine/tween/Gradient.h"
#include "engine/tween/Tweens.h"

namespace aurelith {

/// The settings of a colour pulse, shared by the rings that use it.
struct ColorPulseSO {
  float _duration = 1;  ///< Seconds for one pass through the gradient.
  Gradient _gradient;

  static constexpr auto Fields() {
    return std::tuple{Field{"_duration", &ColorPulseSO::_duration},
                      Field{"_gradient", &ColorPulseSO::_gradient}};
  }
};

/// Cycles the colour of its mesh's own material through a gradient. It starts over each time it is
/// enabled, and rests while its object is hidden.
class ColorPulse : public Component {
 public:
  float _duration = 1;  ///< Seconds for one pass.
  float _delay = 0;     ///< Seconds before the first.
  Gradient _gradient;

  static constexpr auto Fields() {
    return std::tuple{Field{"_duration", &ColorPulse::_duration},
                      Field{"_delay", &ColorPulse::_delay},
                      Field{"_gradient", &ColorPulse::_gradient}};
  }

  /// The object must carry a `MeshRenderer`.
  static ColorPulse& CreateComponent(Object& object, float duration, Gradient gradient,
                                     float delay);

  /// Both take the place of a pulse that is running or waiting.
  void StartColorPulseWithDelay();
  void StartColorPulse();

  void UpdateColor(float pct);

 private:
  void OnEnable() override { StartColorPulseWithDelay(); }
  void OnDisable() override;
  void Stop();

  std::shared_ptr<Material> _mat;
  TweenHandle _loop;
};

}  // namespace aurelith
