/*
 * Draws everything from one shared Mersenne Twister, so a seed fixes the draws that follow.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace engine::Random {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator;
  return generator;
}

}  // namespace

void Seed(std::uint32_t seed) { Generator().seed(seed); }

int Int(int min, int max) {
  // The distribution includes both its ends, hence `max - 1`: `Int(0, 3)` gives 0, 1 or 2.
  return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Generator());
}

float Float(float min, float max) {
  const double share = static_cast<double>(Generator()()) / std::mt19937::max();
  return std::lerp(min, max, static_cast<float>(share));
}

Vec3 OnUnitSphere() {
  const float height = Float(-1, 1);
  const float angle = Float(0, kTau);
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 InsideUnitSphere() {
  const Vec3 direction = OnUnitSphere();
  // The cube root spreads points evenly by volume: half of them land beyond radius 0.79.
  return direction * std::cbrt(Float(0, 1));
}

}  // namespace engine::Random
