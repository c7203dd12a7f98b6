#pragma once

#include "engine/core/Component.h"
#include "engine/core/Field.h"

namespace engine {

/// How full the mesh on the same object is, when its material is `Shader::Liquid`.
class LiquidVolume : public Component {
 public:
  /// From 0 at the mesh's lowest point to 1 at its highest, along its own y axis.
  float level = 0.5f;

  static constexpr auto Fields() { return std::tuple{Field{"level", &LiquidVolume::level}}; }
};

}  // namespace engine
