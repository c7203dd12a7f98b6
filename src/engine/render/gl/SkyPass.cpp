#include "engine/render/gl/SkyPass.h"

#include <array>
#include <future>
#include <random>

#include <GLES3/gl3.h>

#include "engine/core/Time.h"
#include "engine/render/Nebula.h"
#include "engine/render/gl/ShaderValues.h"
#include "engine/render/gl/TextureCache.h"

namespace engine {
namespace {

constexpr int kStarCount = 6000;
constexpr std::size_t kIndicesPerQuad = 6;
constexpr float kCloudFadeTime = 1.2f;
constexpr std::array<Vec2, 4> kCorners{{{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};

struct CubeVertex {
  Vec3 direction;
  Vec2 uv;
};

struct StarVertex {
  Vec3 direction;
  Vec2 corner;
  /// In interface units.
  float radius;
  /// Of its twinkling, in radians a second.
  float beat;
  Vec3 color;
};

/// Baked once for the whole run.
const std::shared_future<Picture>& BakedClouds() {
  static const std::shared_future<Picture> clouds = std::async(std::launch::async, Nebula::Bake);
  return clouds;
}

/// Every four vertices are the `kCorners` of a quad.
template <class Vertex>
void UploadQuads(Geometry& geometry, const std::vector<Vertex>& vertices) {
  std::vector<std::uint32_t> indices;
  for (std::uint32_t i = 0; i < vertices.size(); i += kCorners.size()) {
    indices.insert(indices.end(), {i, i + 1, i + 3, i, i + 3, i + 2});
  }
  geometry.Upload(std::as_bytes(std::span(vertices)), indices);
}

std::vector<CubeVertex> Cube() {
  std::vector<CubeVertex> vertices;
  for (int face = 0; face < Nebula::kFaces; ++face) {
    for (const Vec2& corner : kCorners) {
      vertices.push_back({Nebula::Direction(face, corner), Nebula::Uv(face, corner)});
    }
  }
  return vertices;
}

/// Mostly faint ones, from ember to ice in colour. They draw on a generator of their own, so that
/// the scene's random numbers are the same whether or not it is drawn.
std::vector<StarVertex> Stars() {
  constexpr Vec3 kWarm{1, 0.84f, 0.68f};
  constexpr Vec3 kCold{0.68f, 0.82f, 1};
  std::mt19937 generator;  // NOLINT(cert-msc32-c,cert-msc51-cpp): the same stars in every run
  const auto draw = [&] { return std::generate_canonical<float, 24>(generator); };
  std::vector<StarVertex> vertices;
  for (int i = 0; i < kStarCount; ++i) {
    const float height = 2 * draw() - 1;
    const float angle = kTau * draw();
    const float around = std::sqrt(1 - height * height);
    const Vec3 direction{around * std::cos(angle), height, around * std::sin(angle)};
    const float rank = std::pow(draw(), 5.0f);
    const float beat = Lerp(0.4f, 2.2f, draw());
    const Vec3 color = Lerp(kWarm, kCold, std::sqrt(draw())) * Lerp(0.8f, 1.5f, rank);
    for (const Vec2& corner : kCorners) {
      vertices.push_back({direction, corner, Lerp(1.35f, 2.7f, rank), beat, color});
    }
  }
  return vertices;
}

/// Neighbouring seeds turn the sky far apart.
Quat TurnOf(int seed) {
  return Euler(Vec3{67.3f, 137.5f, 41.9f} * static_cast<float>(seed % 1000));
}

}  // namespace

SkyPass::SkyPass()
    : _cube(sizeof(CubeVertex),
            {{3, offsetof(CubeVertex, direction)}, {2, offsetof(CubeVertex, uv)}}),
      _stars(sizeof(StarVertex), {{3, offsetof(StarVertex, direction)},
                                  {2, offsetof(StarVertex, corner)},
                                  {2, offsetof(StarVertex, radius)},
                                  {3, offsetof(StarVertex, color)}}) {
  BakedClouds();
  UploadQuads(_cube, Cube());
  UploadQuads(_stars, Stars());
}

void SkyPass::Draw(const Sky& sky, const View& view) {
  TakeCloudsIfBaked();
  if (_shown) _shown = Clamp01(*_shown + Time::Delta() / kCloudFadeTime);
  const Mat4 skyToClip = view.Projection() * view.WorldToView() * glm::mat4_cast(TurnOf(sky.seed));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  DrawClouds(sky, skyToClip);
  DrawStars(sky, skyToClip, view);
}

void SkyPass::FinishLoading() {
  BakedClouds().wait();
  TakeCloudsIfBaked();
  _shown = 1;
}

void SkyPass::TakeCloudsIfBaked() {
  if (_shown || BakedClouds().wait_for(std::chrono::seconds{0}) != std::future_status::ready)
    return;
  _clouds.Replace(BakedClouds().get());
  _shown = 0;
}

void SkyPass::DrawClouds(const Sky& sky, const Mat4& skyToClip) {
  const glm::mat3 palette{Rgb(sky.nebula), Rgb(sky.secondNebula), Rgb(sky.highlight)};
  glDisable(GL_BLEND);
  TextureCache::Current().Bind(&_clouds);
  _cloudProgram.Use();
  _cloudProgram.Set("uSkyToClip", skyToClip);
  _cloudProgram.Set("uPalette", palette * _shown.value_or(0));
  _cloudProgram.Set("uSpace", Rgb(sky.space));
  _cube.Draw();
}

void SkyPass::DrawStars(const Sky& sky, const Mat4& skyToClip, const View& view) const {
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  _starProgram.Use();
  _starProgram.Set("uSkyToClip", skyToClip);
  _starProgram.Set("uPixelToClip", 2.0f / view.size);
  _starProgram.Set("uUnitScale", view.UnitScale());
  _starProgram.Set("uBrightness", sky.starBrightness);
  _starProgram.Set("uTime", ShaderTime());
  _stars.Draw(0, kIndicesPerQuad * static_cast<std::size_t>(Clamp01(sky.stars) * kStarCount));
}

}  // namespace engine
