#pragma once

#include "engine/core/Color.h"

namespace engine {

/// How much there is to see of a renderer, by the envelopes on and above its object.
struct Presence {
  Color tint;
  float drawn = 1;  ///< The share of a line's length.

  Presence operator*(const Presence& other) const {
    return {tint * other.tint, drawn * other.drawn};
  }
};

}  // namespace engine
