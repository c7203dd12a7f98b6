#pragma once

#include "engine/core/Color.h"
#include "engine/core/Field.h"
#include "engine/render/Listed.h"

namespace engine {

/// A sun that shines along its object's +z. Of several live ones the strongest counts; without
/// any, light falls over the viewer's left shoulder.
class Light : public Listed<Light> {
 public:
  Color color;
  float intensity = 1;

  static constexpr auto Fields() {
    return std::tuple{Field{"color", &Light::color}, Field{"intensity", &Light::intensity}};
  }
};

}  // namespace engine
