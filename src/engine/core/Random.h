#pragma once

#include <cstdint>

#include "engine/core/Math.h"

/// The one generator that the app's draws share.
namespace engine::Random {

void Seed(std::uint32_t seed);

/// From `min` up to but excluding `max`; `min` when the range is empty.
int Int(int min, int max);

/// From `min` to `max`, both included.
float Float(float min, float max);

Vec3 InsideUnitSphere();
Vec3 OnUnitSphere();

}  // namespace engine::Random
