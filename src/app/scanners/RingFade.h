#pragma once

#include "app/Engine.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Gradient.h"

namespace aurelith {

/// Colours the line of a `RingPulser`'s ring by how far it has grown, so that it can fade in and
/// out rather than appear and vanish.
class RingFade : public Component {
 public:
  Gradient _colorByScale;  ///< 0 is scale 1, and 1 is `_endScale`.
  float _endScale = 2;

 private:
  void OnLateUpdate() override {
    const float growth = (Owner().LocalScale().x - 1) / (_endScale - 1);
    Owner().Need<LineRenderer>().SetColor(_colorByScale.Evaluate(growth));
  }
};

}  // namespace aurelith
