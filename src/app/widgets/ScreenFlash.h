#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
struct Material;
}

namespace aurelith {

/// Washes the whole view white and back, through the "_Blend" of the material that the mesh
/// renderer on its object has. Times are seconds.
class ScreenFlash final : public engine::Single<ScreenFlash> {
 public:
  static engine::Routine FlashToWhite(float time);
  static engine::Routine FlashToTransparent(float time);

 private:
  void OnCreate() override;
  engine::Routine cFlash(float from, float to, float time);

  std::shared_ptr<engine::Material> _sharedMat;
};

}  // namespace aurelith
