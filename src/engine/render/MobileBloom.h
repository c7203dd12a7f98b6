#pragma once

#include "engine/core/Component.h"
#include "engine/core/Field.h"

namespace engine {

/// A cheaper, tighter bloom for the camera on the same object. The profile's bloom goes first.
class MobileBloom : public Component {
 public:
  float intensity = 0.9f;
  float threshold = 0.05f;

  static constexpr auto Fields() {
    return std::tuple{Field{"intensity", &MobileBloom::intensity},
                      Field{"threshold", &MobileBloom::threshold}};
  }
};

}  // namespace engine
