#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// Colours along 0 to 1, blended linearly between stops. Without stops it is white.
class Gradient {
 public:
  struct Stop {
    float time = 0;
    Color color;
  };

  Gradient() = default;
  Gradient(std::initializer_list<Stop> stops) : Gradient(std::vector(stops)) {}
  explicit Gradient(std::vector<Stop> stops);

  Color Evaluate(float time) const;

 private:
  std::vector<Stop> _stops;
};

}  // namespace engine
