#pragma once

#include <memory>

#include "engine/core/Field.h"

namespace engine {

class Texture;

/// Only what gives off light blooms: not the sky, labels or the daylight on a globe.
struct BloomSettings {
  float intensity = 1;
  /// The brightness from which light blooms; a glowing white is 1.
  float threshold = 0.05f;
  /// 0 starts the bloom at the threshold, 1 eases it in from darkness.
  float softKnee = 0.5f;
  /// How far the glow spreads, from 1 (a few interface units) to 7 (about 80).
  float radius = 4;
  /// Reads every pixel, so that small moving lights bloom steadily.
  bool antiFlicker = true;
  /// Smudges on the lens, which the bloom lights up.
  std::shared_ptr<Texture> lensDirtTexture;
  float lensDirtIntensity = 3;

  bool operator==(const BloomSettings&) const = default;

  static constexpr auto Fields() {
    return std::tuple{Field{"intensity", &BloomSettings::intensity},
                      Field{"threshold", &BloomSettings::threshold},
                      Field{"softKnee", &BloomSettings::softKnee},
                      Field{"radius", &BloomSettings::radius},
                      Field{"antiFlicker", &BloomSettings::antiFlicker},
                      Field{"lensDirtIntensity", &BloomSettings::lensDirtIntensity}};
  }
};

/// What is done to the finished picture, held by `std::shared_ptr`.
struct PostProfile {
  bool bloomEnabled = true;
  BloomSettings bloom;
  /// Smooths the open edges of glowing meshes. Lines and sprites are always smooth.
  bool antialiasing = true;

  static constexpr auto Fields() {
    return std::tuple{Field{"bloomEnabled", &PostProfile::bloomEnabled},
                      Field{"bloom", &PostProfile::bloom},
                      Field{"antialiasing", &PostProfile::antialiasing}};
  }
};

}  // namespace engine
