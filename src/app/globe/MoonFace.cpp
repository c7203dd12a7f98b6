#include "app/globe/MoonFace.h"

#include <algorithm>

#include "app/Engine.h"

namespace aurelith {

namespace {

constexpr int kAlpha = 3;
constexpr Vec3 kEarthshine{0.15f, 0.18f, 0.28f};
constexpr Vec3 kSunshine{1.36f, 1.34f, 1.3f};

/// The middle of a pixel, from -1 to 1 with y up.
Vec2 OnDisc(int x, int y, int side) {
  return (Vec2{x, side - 1 - y} + 0.5f) * (2 / static_cast<float>(side)) - 1.0f;
}

/// The point of the unit ball that is seen there; z is towards the viewer.
Vec3 OnBall(Vec2 point) {
  return glm::normalize(Vec3{point, std::sqrt(std::max(0.0f, 1 - glm::dot(point, point)))});
}

std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(std::min(value, 255.0f)); }

}  // namespace

Picture MoonNearSide(const Picture& map, int side) {
  Picture disc = Picture::Blank(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const Vec2 point = OnDisc(x, y, side);
      const Vec3 ground = OnBall(point);
      const Vec2 uv{0.5f + std::atan2(ground.x, ground.z) / kTau, std::acos(ground.y) / kPi};
      const glm::ivec2 texel{uv * Vec2{map.width - 1, map.height - 1}};
      std::uint8_t* pixel = &disc.pixels[disc.Offset(x, y)];
      std::copy_n(&map.pixels[map.Offset(texel.x, texel.y)], kAlpha, pixel);
      pixel[kAlpha] = Byte(255 * Clamp01((1 - glm::length(point)) * static_cast<float>(side) / 4));
    }
  }
  return disc;
}

Picture MoonInPhase(Picture nearSide, double lunation) {
  const float angle = kTau * static_cast<float>(lunation);
  const Vec3 sun{std::sin(angle), 0, -std::cos(angle)};
  for (int y = 0; y < nearSide.height; ++y) {
    for (int x = 0; x < nearSide.width; ++x) {
      // Dust throws light back evenly: the Moon stays bright until close to the terminator.
      const Vec3 ground = OnBall(OnDisc(x, y, nearSide.width));
      const float height = std::max(0.0f, glm::dot(ground, sun));
      const float lit = Clamp01(2 * height / (height + ground.z + 0.02f));
      const Vec3 light = Lerp(kEarthshine, kSunshine, std::sqrt(lit) * Clamp01(12 * height));
      std::uint8_t* pixel = &nearSide.pixels[nearSide.Offset(x, y)];
      for (int c = 0; c < kAlpha; ++c) pixel[c] = Byte(static_cast<float>(pixel[c]) * light[c]);
    }
  }
  return nearSide;
}

}  // namespace aurelith
