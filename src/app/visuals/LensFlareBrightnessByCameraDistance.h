#pragma once

#include "app/Engine.h"
#include "engine/render/LensFlare.h"

namespace aurelith {

/// Ties a flare's brightness to the camera's distance by a straight line through two pairs of
/// values, which goes on beyond both. An empty range of distances gives `_minBrightness`.
class LensFlareBrightnessByCameraDistance : public Component {
 public:
  Ref<LensFlare> _lensFlare;
  float _minCameraDistance = 0;
  float _maxCameraDistance = 0;
  float _minBrightness = 1;
  float _maxBrightness = 1;

  static constexpr auto Fields() {
    return std::tuple{
        Field{"_lensFlare", &LensFlareBrightnessByCameraDistance::_lensFlare},
        Field{"_minCameraDistance", &LensFlareBrightnessByCameraDistance::_minCameraDistance},
        Field{"_maxCameraDistance", &LensFlareBrightnessByCameraDistance::_maxCameraDistance},
        Field{"_minBrightness", &LensFlareBrightnessByCameraDistance::_minBrightness},
        Field{"_maxBrightness", &LensFlareBrightnessByCameraDistance::_maxBrightness}};
  }

 private:
  void OnUpdate() override;
};

}  // namespace aurelith
