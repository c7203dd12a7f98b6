#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Field.h"

namespace engine {
class ParticleSystem;
}

namespace aurelith {

/// Sparks along one edge of a tesseract.
class TesseractLineFizzle final : public engine::Component {
 public:
  std::vector<engine::Ref<engine::ParticleSystem>> _particleSystems;

  static constexpr auto Fields() {
    return std::tuple{engine::Field{"_particleSystems", &TesseractLineFizzle::_particleSystems}};
  }

  /// Makes every edge and box shape reach `length` to each side. Other shapes stay as they are.
  void UpdateParticleSystems(float length);
};

}  // namespace aurelith
