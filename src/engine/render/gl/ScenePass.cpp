/*
 * Draws a layer's batches one by one, in the order in which the batcher gives them. What they
 * share, such as the camera, the light and the need for depth, is worked out once; each batch then
 * chooses its program, uniforms, blending, depth and culling state, and geometry. Device copies of
 * meshes are kept from frame to frame and renewed when a mesh's revision changes, while loose
 * vertices go through one shared buffer. `WarmUp` sends tiny batches down the same path, so the
 * driver meets the same combinations of program and state. That state is not restored afterwards.
 */
#include "engine/render/gl/ScenePass.h"

#include <algorithm>
#include <array>

#include <GLES3/gl3.h>

#include "engine/core/Object.h"
#include "engine/render/Light.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/Sky.h"
#include "engine/render/gl/MeshGeometry.h"
#include "engine/render/gl/ShaderValues.h"
#include "engine/render/gl/TextureCache.h"

namespace engine {
namespace {

using Kind = Batch::Kind;

/// In view space, towards the light of a scene that has none.
constexpr Vec3 kDefaultToLight{-0.48f, 0.42f, -0.77f};

/// What a glowing white leaves in the scene's alpha channel; see "common.glsl".
constexpr float kGlowOfWhite = 0.25f;

// A flush needs this many triangles waiting and more than a quarter as many, 625, in the next
// batch. With 3000 waiting, a batch of 700 causes one and a batch of 500 does not.
constexpr std::size_t kTrianglesWorthAFlush = 2500;

/// What a driver may compile a shader of its own for.
struct WayToDraw {
  Kind kind;
  Shader shader = Shader::Glow;
  BlendMode blendMode = BlendMode::Additive;
  /// Of its texture; 0 without one.
  int channels = 0;
};

// A row names only what differs from the defaults of `WayToDraw`. `WarmUp` goes through the rows
// in order, two calls for each.
constexpr auto kUsualWays = std::to_array<WayToDraw>({
    {Kind::Line},
    {Kind::RoundSprite},
    {Kind::HaloSprite},
    {Kind::StarSprite},
    {Kind::Surface, Shader::Glow},
    {Kind::Surface, Shader::Glass},
    {Kind::Surface, Shader::Globe, BlendMode::Opaque, 4},
    {Kind::Surface, Shader::Atmosphere, BlendMode::Alpha},
    {Kind::Surface, Shader::Glass, BlendMode::Alpha},
    {Kind::RoundSprite, Shader::Glow, BlendMode::Alpha},
    {Kind::Surface, Shader::Liquid},
    {Kind::Surface, Shader::Unlit, BlendMode::Alpha},
    {Kind::Surface, Shader::Unlit, BlendMode::Alpha, 1},
});

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

std::size_t TriangleCount(const Batch& batch) {
  return (batch.mesh ? batch.mesh->ForDrawing().indices : batch.indices).size() / 3;
}

// Decides three things that must agree: whether a batch is blended, whether it writes depth, and
// whether its layer needs depth at all.
bool IsOpaque(const Batch& batch) {
  return batch.kind == Kind::Surface && batch.material->blendMode == BlendMode::Opaque;
}

/// Lines and sprites have soft edges, so even opaque ones are blended.
bool Covers(const Batch& batch) {
  return !IsOpaque(batch) && batch.material->blendMode != BlendMode::Additive;
}

// Source colours are added in full, so they must come multiplied by their alpha already. A
// covering batch first dims what is behind it by its alpha; an additive one only adds.
void SetBlending(const Batch& batch) {
  Switch(GL_BLEND, !IsOpaque(batch));
  if (Covers(batch)) {
    const Shader shader = batch.material->shader;
    const bool dull = shader == Shader::Unlit || shader == Shader::Atmosphere;
    glBlendColor(0, 0, 0, dull ? 0 : kGlowOfWhite);
    // The alpha channel holds glow, so coverage is scaled before it goes there. Source alpha 0.5
    // over a stored 0.2 gives 0.5 * 0.25 + 0.2 * 0.5 = 0.225; a dull shader adds nothing and
    // leaves 0.1.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_CONSTANT_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glBlendFunc(GL_ONE, GL_ONE);
  }
}

/// The mipmap that suits the middle of a globe. One for all of it is much quicker to read than one
/// chosen for each pixel, and keeps the poles sharp.
float MapLevel(const Batch& batch, Vec3 eye, float focalLength) {
  constexpr float kSharpen = 0.35f;
  if (!batch.mesh || !batch.material->texture) return 0;
  const Sphere globe = batch.mesh->Bounds().Transformed(batch.matrix);
  const float altitude = glm::distance(eye, globe.centre) - globe.radius;
  // The texture's width goes once round the equator, which is `kTau * radius` long.
  const float texelsPerUnit =
      static_cast<float>(batch.material->texture->Width()) / (kTau * globe.radius);
  // Four texels to a pixel give log2(4) - 0.35 = 1.65. The lower bound of 1 keeps the logarithm
  // from going below 0, also for an eye inside the globe, where the altitude is negative.
  return std::log2(std::max(texelsPerUnit * altitude / focalLength, 1.0f)) - kSharpen;
}

}  // namespace

ScenePass::ScenePass() : _stream(MeshGeometry()) {}

void ScenePass::Draw(const Batcher& batcher) {
  // The keys are bare addresses. Entries of meshes that are gone must leave before any lookup, or
  // a new mesh at the same address would find the old geometry and revision.
  std::erase_if(_meshes, [](const auto& item) { return !item.second.mesh; });
  const Setting setting = SettingOf(batcher);
  if (setting.hasDepth) {
    // `glClear` obeys the depth mask, and a blended batch drawn earlier leaves it off; without
    // this line the old depths would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  // A software rasteriser fills what has been flushed while this thread works through the next
  // batch's vertices. A flush has its price, so both must be worth it; a globe always is.
  std::size_t waiting = 0;
  const auto flush = [&waiting] {
    glFlush();
    waiting = 0;
  };
  for (const Batch* batch : batcher.Batches()) {
    const std::size_t triangles = TriangleCount(*batch);
    // The flush comes before the batch, so that the waiting triangles are filled while this thread
    // prepares the new ones.
    if (waiting >= kTrianglesWorthAFlush && triangles > kTrianglesWorthAFlush / 4) flush();
    Draw(*batch, setting);
    waiting += triangles;
    if (batch->material->shader == Shader::Globe) flush();
  }
}

// Does one step a call, counted by `_warmedUp`: steps 0 and 1 try the first way, 2 and 3 the
// second. With 13 ways, the 27th call is the first to return false.
bool ScenePass::WarmUp() {
  // Each way is tried with and without depth.
  if (_warmedUp == 2 * kUsualWays.size()) return false;
  const WayToDraw& way = kUsualWays.at(_warmedUp / 2);
  // Even steps have depth and odd ones do not. An opaque way has it in both, since `SettingOf`
  // turns depth on for any layer with an opaque surface.
  const bool hasDepth = _warmedUp++ % 2 == 0 || way.blendMode == BlendMode::Opaque;

  const std::shared_ptr<Material> material = Material::Create(way.shader);
  material->blendMode = way.blendMode;
  if (way.channels > 0) {
    material->texture = std::make_shared<Texture>(
        Picture::Blank(3, 3, way.channels),
        way.shader == Shader::Globe ? kMapOptions : TextureOptions{.mipmaps = true});
  }
  // A triangle without area.
  Draw({way.kind, material.get(), {MeshVertex{}}, {0, 0, 0}}, {.hasDepth = hasDepth});
  return true;
}

ScenePass::Setting ScenePass::SettingOf(const Batcher& batcher) {
  const View& view = batcher.CurrentView();
  // The default light is fixed in view space and turned into the world here, so it follows the
  // camera. `light` keeps its default of 1 unless a light is found below.
  Setting setting{view.Projection() * view.WorldToView(), view.eye, view.focalLength,
                  view.rotation * kDefaultToLight};
  // Only opaque surfaces write depth. In a layer without them a test could reject nothing, so both
  // the clear and the test are left out.
  setting.hasDepth = std::any_of(batcher.Batches().begin(), batcher.Batches().end(),
                                 [](const Batch* batch) { return IsOpaque(*batch); });

  const auto lights = Roster<Light>::All();
  const auto weaker = [](const Light* a, const Light* b) { return a->intensity < b->intensity; };
  if (!lights.empty()) {
    // Only the strongest light counts; among equals it is the first in the roster.
    const Light& sun = **std::max_element(lights.begin(), lights.end(), weaker);
    // A light shines along its owner's forward direction, and the shaders want the way back to it.
    setting.toLight = -sun.Owner().Forward();
    setting.light = Rgb(sun.color) * sun.intensity;
  }
  return setting;
}

void ScenePass::Draw(const Batch& batch, const Setting& setting) {
  const Material& material = *batch.material;
  const bool surface = batch.kind == Kind::Surface;
  // A surface whose texture is still loading is left out of this frame, before any other state is
  // touched. Lines and sprites bind no texture.
  if (surface && !TextureCache::Current().Bind(material.texture.get())) return;

  const Program& program = UseProgram(batch);
  program.Set("uCovers", Covers(batch) ? 1.0f : 0.0f);
  if (surface) SetSurfaceValues(program, batch, setting);

  SetBlending(batch);
  // OpenGL writes no depth while the test is off, so a material without `depthTest` leaves none
  // behind, whatever the mask below says.
  Switch(GL_DEPTH_TEST, setting.hasDepth && material.depthTest);
  // Blended batches are tested against depth but do not write it, so they never hide what is drawn
  // after them.
  glDepthMask(IsOpaque(batch));
  Switch(GL_CULL_FACE, surface && !material.doubleSided);
  // A mirror turns every triangle inside out.
  glFrontFace(glm::determinant(glm::mat3{batch.matrix}) < 0 ? GL_CCW : GL_CW);
  GeometryOf(batch).Draw();
}

// Returns the program already in use, as `Program::Set` needs. Lines and sprites share one pair of
// files and differ by the variant; surfaces go by their material's shader.
const Program& ScenePass::UseProgram(const Batch& batch) {
  const auto projected = [this](const char* shape) -> const Program& {
    return _programs.Use("projected.vert", "projected.frag", shape);
  };
  switch (batch.kind) {
    case Kind::Line: return projected("LINE");
    case Kind::RoundSprite: return projected("ROUND");
    case Kind::StarSprite: return projected("STAR");
    case Kind::HaloSprite: return projected("HALO");
    case Kind::Surface: break;
  }
  // Only the default case, which includes `Glow` and `Unlit`, has a variant for textures. Both
  // strings are literals because the cache keeps views of them as keys.
  const char* textured = batch.material->texture ? "TEXTURED" : "";
  switch (batch.material->shader) {
    case Shader::Glass: return _programs.Use("surface.vert", "glass.frag");
    case Shader::Globe: return _programs.Use("globe.vert", "globe.frag");
    case Shader::Atmosphere: return _programs.Use("surface.vert", "atmosphere.frag");
    case Shader::Liquid: return _programs.Use("surface.vert", "liquid.frag");
    default: return _programs.Use("surface.vert", "glow.frag", textured);
  }
}

// Serves all surface programs alike: a uniform that a program lacks is passed over, so each takes
// what it knows.
void ScenePass::SetSurfaceValues(const Program& program, const Batch& batch,
                                 const Setting& setting) {
  program.Set("uWorldToClip", setting.worldToClip);
  program.Set("uEye", setting.eye);
  program.Set("uMapLevel", MapLevel(batch, setting.eye, setting.focalLength));
  program.Set("uToLight", setting.toLight);
  program.Set("uLight", setting.light);
  program.Set("uTime", ShaderTime());

  const std::shared_ptr<const Sky> sky = Sky::Current();
  const ReflectionProbe* probe = ReflectionProbe::AnyLive();
  program.Set("uSkyAbove", Rgb(sky->nebula + sky->highlight * 0.5f));
  program.Set("uSkyBelow", Rgb(sky->secondNebula));
  program.Set("uProbe", probe ? probe->intensity : 0.0f);

  const Material& material = *batch.material;
  program.Set("uModel", batch.matrix);
  program.Set("uNormalMatrix", NormalMatrix(batch.matrix));
  program.Set("uColor", batch.color);
  program.Set("uGlows", material.shader == Shader::Glow ? 1.0f : 0.0f);
  program.Set("uEmission", Rgb(material.emission));
  program.Set("uReflectivity", material.reflectivity);
  program.Set("uFill", material.fill);
  program.Set("uRimPower", material.rimPower);
}

// Loose vertices overwrite the one stream buffer, so its geometry must be drawn before the next
// such batch asks for it.
const Geometry& ScenePass::GeometryOf(const Batch& batch) {
  if (!batch.mesh) {
    _stream.Upload(std::as_bytes(std::span(batch.vertices)), batch.indices);
    return _stream;
  }
  auto found = _meshes.find(batch.mesh);
  if (found == _meshes.end()) {
    found = _meshes.emplace(batch.mesh, StoredMesh{batch.mesh, 0, MeshGeometry()}).first;
  }
  StoredMesh& stored = found->second;
  const Mesh::Drawable& drawable = batch.mesh->ForDrawing();
  // Stores the new revision and compares the old one: 3 against 4 uploads, and the next frame's 4
  // against 4 does not. A new entry starts at 0, so its first upload relies on a drawable's
  // revision not being 0.
  if (std::exchange(stored.revision, drawable.revision) != drawable.revision) {
    stored.geometry.Upload(std::as_bytes(std::span(drawable.vertices)), drawable.indices);
  }
  return stored.geometry;
}

}  // namespace engine
