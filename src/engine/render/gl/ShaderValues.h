#pragma once

#include <cmath>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace engine {

inline Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

/// Seconds for waves in shaders. It starts over after whole turns, before a float gets coarse.
inline float ShaderTime() { return static_cast<float>(std::fmod(Time::Now(), 1000.0 * kTau)); }

}  // namespace engine
