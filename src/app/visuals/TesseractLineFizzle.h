#pragma once

#include <vector>

#include "app/Engine.h"

namespace engine {
class ParticleSystem;
}

namespace aurelith {

/// Sparks along one edge of a tesseract.
class TesseractLineFizzle final : public Component {
 public:
  std::vector<Ref<ParticleSystem>> _particleSystems;

  static constexpr auto Fields() {
    return std::tuple{Field{"_particleSystems", &TesseractLineFizzle::_particleSystems}};
  }

  /// Makes every edge and box shape reach `length` to each side. Other shapes stay as they are.
  void UpdateParticleSystems(float length);
};

}  // namespace aurelith
