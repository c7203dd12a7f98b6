#pragma once

#include "engine/core/Field.h"
#include "engine/render/Listed.h"

namespace engine {

/// While one is live, lit materials and the globe's oceans mirror the sky with a silver sheen.
class ReflectionProbe : public Listed<ReflectionProbe> {
 public:
  float intensity = 1;

  static constexpr auto Fields() {
    return std::tuple{Field{"intensity", &ReflectionProbe::intensity}};
  }
};

}  // namespace engine
