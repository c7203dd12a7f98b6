#pragma once

#include <memory>

#include "app/Engine.h"

namespace engine {
struct Material;
}

namespace aurelith {

/// Washes the whole view white and back, through the "_Blend" of the material that the mesh
/// renderer on its object has. Times are seconds.
class ScreenFlash final : public Single<ScreenFlash> {
 public:
  static Routine FlashToWhite(float time);
  static Routine FlashToTransparent(float time);

 private:
  void OnCreate() override;
  Routine cFlash(float from, float to, float time);

  std::shared_ptr<Material> _sharedMat;
};

}  // namespace aurelith
