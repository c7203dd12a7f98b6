#include "engine/render/Nebula.h"

#include <cmath>

namespace engine::Nebula {
namespace {

/// Pixels along a face. The outermost lie on the cube's edges, so the faces meet without a seam.
constexpr int kFaceSize = 320;
/// Skies stay dark, so that what glows in front of them stands out.
constexpr float kDensest = 0.6f;
constexpr int kColumns = 3;
constexpr int kRows = kFaces / kColumns;

/// The slope of one lattice point, felt at the offset (x, y, z) from it.
float Slope(std::uint32_t hash, float x, float y, float z) {
  hash = (hash ^ hash >> 15) * 0x2c1b3c6dU;
  const auto part = [hash](int shift) { return static_cast<float>(hash >> shift & 0xff) - 127.5f; };
  return (part(24) * x + part(16) * y + part(8) * z) / 80;
}

/// Smooth noise of about -1 to 1, several times as fast as GLM's.
float Noise(Vec3 point) {
  constexpr std::uint32_t kX = 0x8da6b343U;
  constexpr std::uint32_t kY = 0xd8163841U;
  constexpr std::uint32_t kZ = 0xcb1ab31fU;
  // Shifted to where cutting off the fraction rounds down.
  point += 512.0f;
  const glm::uvec3 cell{point};
  const Vec3 at = point - Vec3{cell};
  const Vec3 blend = at * at * (3.0f - 2.0f * at);
  const auto row = [&](std::uint32_t hash, float y, float z) {
    return Lerp(Slope(hash, at.x, y, z), Slope(hash + kX, at.x - 1, y, z), blend.x);
  };
  const auto sheet = [&](std::uint32_t hash, float z) {
    return Lerp(row(hash, at.y, z), row(hash + kY, at.y - 1, z), blend.y);
  };
  const std::uint32_t hash = cell.x * kX + cell.y * kY + cell.z * kZ;
  return Lerp(sheet(hash, at.z), sheet(hash + kZ, at.z - 1), blend.z);
}

float Clouds(Vec3 point, int octaves) {
  float sum = 0;
  float weight = 0.55f;
  for (int octave = 0; octave < octaves; ++octave) {
    sum += weight * Noise(point);
    point = Vec3{point.y, point.z, point.x} * 2.07f + 3.3f;
    weight *= 0.56f;
  }
  return sum;
}

Vec3 Densities(Vec3 direction) {
  const Vec3 coarse = direction * 2.6f;
  const Vec3 swirl{Noise(coarse + 11.0f), Noise(coarse - 23.0f), Noise(coarse + 37.0f)};
  const Vec3 point = direction + swirl * 0.11f;

  const float billows = Clouds(point * 5.0f, 5);
  const float veins = Clouds(point * 4.2f + 19.0f + billows * 0.35f, 5);
  const float first = glm::smoothstep(-0.45f, 0.95f, Noise(point * 2.1f + 5.0f) + billows * 0.75f);
  const float second = glm::smoothstep(-0.4f, 1.0f, Noise(point * 1.9f - 9.0f) + veins * 0.7f);

  // Dust lies in front of the clouds; their light gathers along the veins.
  const float clear = 1 - 0.55f * glm::smoothstep(0.0f, 0.55f, veins - billows * 0.5f);
  const float ridge = 1 / (1 + 22 * veins * veins);
  const float dense = 1 - (1 - first) * (1 - second * 0.7f);
  const Vec3 densities{first * (0.2f + 0.8f * first) * clear,
                       second * (0.2f + 0.8f * second) * (0.75f + 0.45f * billows),
                       dense * dense * dense * dense * (0.1f + 0.5f * ridge)};
  return densities * kDensest;
}

Vec2 FaceCorner(int face) { return Vec2{face % kColumns, face / kColumns} * float{kFaceSize}; }

}  // namespace

Vec3 Direction(int face, Vec2 place) {
  Vec3 direction;
  direction[face % 3] = face < 3 ? 1 : -1;
  direction[(face + 1) % 3] = place.x;
  direction[(face + 2) % 3] = place.y;
  return direction;
}

Vec2 Uv(int face, Vec2 place) {
  const Vec2 pixel = FaceCorner(face) + 0.5f + (place * 0.5f + 0.5f) * (kFaceSize - 1.0f);
  return pixel / (Vec2{kColumns, kRows} * float{kFaceSize});
}

Picture Bake() {
  Picture picture = Picture::Blank(kColumns * kFaceSize, kRows * kFaceSize);
  for (int face = 0; face < kFaces; ++face) {
    const glm::ivec2 corner{FaceCorner(face)};
    for (int y = 0; y < kFaceSize; ++y) {
      for (int x = 0; x < kFaceSize; ++x) {
        const Vec2 place = Vec2{x, y} * (2 / (kFaceSize - 1.0f)) - 1.0f;
        const Vec3 densities = Densities(glm::normalize(Direction(face, place)));
        std::uint8_t* pixel = &picture.pixels[picture.Offset(corner.x + x, corner.y + y)];
        for (int i = 0; i < 3; ++i) pixel[i] = std::lround(255 * std::sqrt(Clamp01(densities[i])));
      }
    }
  }
  return picture;
}

}  // namespace engine::Nebula
