/*
 * Spreads the bright parts of a scene into a glow and combines both in the bound target. `Bloom`
 * extracts light, shrinks it, spreads the small copy and gathers the tight and wide light into
 * `_glow`. `Composite` reads that result, so with bloom enabled it needs all the passes to have
 * run first.
 */
#include "engine/render/gl/PostPass.h"

#include <algorithm>
#include <array>

#include "engine/render/gl/TextureCache.h"

namespace engine {
namespace {

// Pixels of the scene to one of the tight glow, and interface units to one of the wide glow, which
// so keeps its size at any resolution.
constexpr float kTightCell = 4;
constexpr float kWideCell = 16;
/// How much of the scene's light an intensity of 1 spreads.
constexpr float kBloomGain = 5;
constexpr float kWidestRadius = 7;

// Indexed by `glow` in `Composite`: none, bloom, bloom with dirt. The stretched list must keep the
// same order.
constexpr std::array kComposites{"", "BLOOM", "BLOOM DIRT"};
constexpr std::array kStretchedComposites{"STRETCHED", "STRETCHED BLOOM", "STRETCHED BLOOM DIRT"};

}  // namespace

void PostPass::Bloom(const RenderTarget& scene, const BloomSettings& settings, float unitScale,
                     int passes) {
  const Vec2 sceneSize = scene.Size();
  const Vec2 tightSize = glm::ceil(sceneSize / kTightCell);
  // A wide cell is never finer than a tight one: a unit scale of 0.5 gives 8 pixels, while 0.1
  // would give 1.6 and is raised to 4.
  const Vec2 wideSize = glm::ceil(sceneSize / std::max(kWideCell * unitScale, kTightCell));
  for (RenderTarget* target : {&_light, &_glow}) target->Resize(tightSize);
  for (RenderTarget* target : {&_coarseLight, &_wideGlow}) target->Resize(wideSize);
  // Radii from 1 to 7 map to 0 to 1, and others are clamped; 2.5 gives 0.25.
  const float reach = Clamp01((settings.radius - 1) / (kWidestRadius - 1));

  if (passes < 1) return;
  const Program& extract =
      Begin(settings.antiFlicker ? "EXTRACT STEADY" : "EXTRACT", scene, _light);
  extract.Set("uStep", 1.0f / sceneSize);
  extract.Set("uThreshold", settings.threshold);
  // The floor keeps the knee above zero when the threshold or softness is 0.
  extract.Set("uKnee", std::max(settings.threshold * settings.softKnee, 1e-4f));
  _triangle.Draw();

  if (passes < 2) return;
  Begin("SHRINK", _light, _coarseLight).Set("uStep", 0.25f / wideSize);
  _triangle.Draw();

  if (passes < 3) return;
  const Program& spread = Begin("SPREAD", _coarseLight, _wideGlow);
  // At a reach of 0.25 the step is 0.775 of a texel and the falloff 0.65.
  spread.Set("uStep", Lerp(0.4f, 1.9f, reach) / wideSize);
  spread.Set("uFalloff", Lerp(1.2f, 0.1f, std::sqrt(reach)));
  _triangle.Draw();

  if (passes < 4) return;
  const float wideShare = 0.85f * std::sqrt(reach);
  const Program& gather = Begin("GATHER", _light, _glow);
  _wideGlow.BindAsTexture(1);
  gather.Set("uWideGlow", 1);
  gather.Set("uStep", 0.7f / tightSize);
  // The two weights add up to gain times intensity, so the radius shifts light between them
  // without changing their sum. Radius 2.5 at intensity 1 gives 2.875 and 2.125.
  gather.Set("uWeights",
             Vec2{1 - wideShare, wideShare} * (kBloomGain * std::max(settings.intensity, 0.0f)));
  _triangle.Draw();
}

void PostPass::Composite(const RenderTarget& scene, glm::ivec2 size, const PostProfile& effects,
                         Color flash) {
  Texture* dirt = effects.bloom.lensDirtTexture.get();
  // Without a dirt texture that binds, the plain bloom variant is used.
  const bool dirty = effects.bloomEnabled && dirt && TextureCache::Current().Bind(dirt, 2);
  const std::size_t glow = (effects.bloomEnabled ? 1 : 0) + (dirty ? 1 : 0);
  const auto& variants = scene.Size() == size ? kComposites : kStretchedComposites;
  const Program& program = _programs.Use("screen.vert", "composite.frag", variants.at(glow));
  scene.BindAsTexture(0);
  if (effects.bloomEnabled) _glow.BindAsTexture(1);
  program.Set("uBloom", 1);
  program.Set("uDirt", 2);
  program.Set("uDirtIntensity", effects.bloom.lensDirtIntensity);
  program.Set("uFlash", flash);
  _triangle.Draw();
}

const Program& PostPass::Begin(const char* variant, const RenderTarget& source,
                               const RenderTarget& target) {
  target.Bind();
  source.BindAsTexture(0);
  return _programs.Use("screen.vert", "bloom.frag", variant);
}

}  // namespace engine
