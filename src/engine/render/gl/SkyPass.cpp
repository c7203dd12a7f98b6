/*
 * Draws a cube of baked clouds around the eye and adds stars on top. Building the first pass
 * starts the bake on another thread, and each `Draw` checks, without waiting, whether it is done.
 * The cloud texture is shared by all passes, while each pass keeps its own fade. Clouds must come
 * before stars, since they overwrite the target.
 */
#include "engine/render/gl/SkyPass.h"

#include <future>

#include <GLES3/gl3.h>

#include "engine/core/Time.h"
#include "engine/render/Nebula.h"
#include "engine/render/gl/MeshGeometry.h"
#include "engine/render/gl/ShaderValues.h"
#include "engine/render/gl/TextureCache.h"

namespace engine {
namespace {

constexpr float kCloudFadeTime = 1.2f;

struct Clouds {
  /// Not valid once the texture has taken its picture.
  std::future<Picture> baking = std::async(std::launch::async, Nebula::Bake);
  /// Empty space until then.
  Texture texture{Picture::Blank(3, 3)};
};

/// Baked once for the whole run.
Clouds& TheClouds() {
  static Clouds clouds;
  return clouds;
}

Geometry Cube() {
  Batch cube;
  for (int face = 0; face < Nebula::kFaces; ++face) {
    // Each face has four corners of its own, because neighbouring faces give a shared corner
    // different texture coordinates.
    const Mesh::Index first = cube.NextIndex();
    for (const Vec2& corner : kQuadCorners) {
      cube.vertices.push_back({Nebula::Direction(face, corner), {}, Nebula::Uv(face, corner)});
    }
    cube.JoinEdges(first, first + 2);
  }
  Geometry geometry = MeshGeometry();
  geometry.Upload(std::as_bytes(std::span(cube.vertices)), cube.indices);
  return geometry;
}

/// Neighbouring seeds turn the sky far apart.
Quat TurnOf(int seed) {
  // The remainder keeps the angles small enough for a float; seeds 5 and 1005 therefore give the
  // same turn.
  return Euler(Vec3{67.3f, 137.5f, 41.9f} * static_cast<float>(seed % 1000));
}

}  // namespace

SkyPass::SkyPass() : _cube(Cube()), _stars(MeshGeometry()) { TheClouds(); }

void SkyPass::Draw(const Sky& sky, const View& view) {
  TakeCloudsIfBaked();
  // A frame of 0.06 s adds 0.06 / 1.2 = 0.05.
  if (_shown) _shown = Clamp01(*_shown + Time::Delta() / kCloudFadeTime);
  View turned = view;
  // With the eye at the origin, moving the camera does not shift the sky; only turning it does.
  turned.eye = {};
  // Turning the view backwards looks the same as turning the sky forwards, and leaves the vertices
  // alone.
  turned.rotation = glm::conjugate(TurnOf(sky.seed)) * view.rotation;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  DrawClouds(sky, turned.Projection() * turned.WorldToView());
  DrawStars(sky, turned);
}

void SkyPass::FinishLoading() {
  // `get` leaves the future invalid, and waiting on an invalid one is undefined.
  if (TheClouds().baking.valid()) TheClouds().baking.wait();
  TakeCloudsIfBaked();
  _shown = 1;
}

void SkyPass::TakeCloudsIfBaked() {
  auto& [baking, texture] = TheClouds();
  if (baking.valid()) {
    if (baking.wait_for(std::chrono::seconds{0}) != std::future_status::ready) return;
    texture.Replace(baking.get());
  }
  // Also reached when the picture was taken earlier, perhaps by another pass, so that this pass
  // starts its own fade.
  if (!_shown) _shown = 0;
}

void SkyPass::DrawClouds(const Sky& sky, const Mat4& skyToClip) {
  const glm::mat3 palette{Rgb(sky.nebula), Rgb(sky.secondNebula), Rgb(sky.highlight)};
  glDisable(GL_BLEND);
  TextureCache::Current().Bind(&TheClouds().texture);
  _cloudProgram.Use();
  _cloudProgram.Set("uSkyToClip", skyToClip);
  // Before the bake is done the palette is black, which leaves `uSpace` as the only colour given.
  _cloudProgram.Set("uPalette", palette * _shown.value_or(0));
  _cloudProgram.Set("uSpace", Rgb(sky.space));
  _cube.Draw();
}

void SkyPass::DrawStars(const Sky& sky, const View& view) {
  // The layout depends on the view and the time, so the stars are uploaded anew in each draw.
  const Batch& stars = _starField.LayOut(sky, view, ShaderTime());
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  _starProgram.Use();
  _stars.Upload(std::as_bytes(std::span(stars.vertices)), stars.indices);
  _stars.Draw();
}

}  // namespace engine
