#pragma once

#include "app/Engine.h"

namespace engine {
class LiquidVolume;
class MeshRenderer;
}  // namespace engine

namespace aurelith {

/// Shows the bottom half of a pyramid, a third full of liquid.
class PyramidVisual : public Component {
 public:
  Ref<MeshRenderer> _meshFilter;
  Ref<LiquidVolume> liquidVolume;
  Vec3 _localPosition;  ///< Taken a frame after the first.

  static constexpr auto Fields() {
    return std::tuple{Field{"_meshFilter", &PyramidVisual::_meshFilter},
                      Field{"liquidVolume", &PyramidVisual::liquidVolume},
                      Field{"_localPosition", &PyramidVisual::_localPosition}};
  }

 private:
  void OnStart() override { StartRoutine(cFill()); }
  Routine cFill();
};

}  // namespace aurelith
