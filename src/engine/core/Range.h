#pragma once

namespace engine {

/// The numbers between two ends, of which one is drawn at random.
struct Range {
  constexpr Range(float only = 0) : min(only), max(only) {}
  constexpr Range(float from, float to) : min(from), max(to) {}

  float min;
  float max;
};

}  // namespace engine
