#include "engine/render/gl/PostPass.h"

#include <algorithm>

#include "engine/render/gl/TextureCache.h"

namespace engine {
namespace {

constexpr int kFirstLevelShrink = 4;
constexpr float kMostLevels = 8;
/// How much of the scene's light an intensity of 1 spreads.
constexpr float kBloomGain = 5;
/// The weight of a level against the next tighter one.
constexpr float kWiderWeight = 1.1f;

}  // namespace

void PostPass::Bloom(const RenderTarget& scene, const BloomSettings& settings, float unitScale) {
  // The glow keeps its size against the interface at any resolution. The widest level fades in, so
  // that a radius can be tweened.
  const float reach = 1 + (kMostLevels - 1) * Clamp01((settings.radius - 1 + std::log2(unitScale)) /
                                                      (kMostLevels - 1));
  const auto count = static_cast<std::size_t>(std::ceil(reach));
  Resize(scene.Size(), count);

  _levels[0].light.Bind();
  const Program& extract = Begin(settings.antiFlicker ? "EXTRACT STEADY" : "EXTRACT", scene, 1);
  extract.Set("uThreshold", settings.threshold);
  extract.Set("uKnee", std::max(settings.threshold * settings.softKnee, 1e-4f));
  _triangle.Draw();
  for (std::size_t i = 1; i < count; ++i) {
    _levels[i].light.Bind();
    Begin("SHRINK", _levels[i - 1].light, 0.85f);
    _triangle.Draw();
  }

  // Each level holds the weighted mean of itself and the wider ones.
  float widerWeight = 0;
  for (std::size_t i = count; i-- > 0;) {
    const float weight = Clamp01(reach - static_cast<float>(i));
    const float gain = i == 0 ? kBloomGain * std::max(settings.intensity, 0.0f) : 1;
    _levels[i].glow.Bind();
    (i + 1 < count ? _levels[i + 1].glow : _levels[i].light).BindAsTexture(1);
    const Program& gather = Begin(i == 0 ? "LAST" : "GATHER", _levels[i].light, 0.6f);
    gather.Set("uWider", 1);
    gather.Set("uWeights", Vec2{weight, widerWeight} * (gain / (weight + widerWeight)));
    _triangle.Draw();
    widerWeight = (weight + widerWeight) * kWiderWeight;
  }
}

void PostPass::Composite(const RenderTarget& scene, const PostProfile& effects, Color flash) {
  Texture* dirt = effects.bloom.lensDirtTexture.get();
  const bool dirty = effects.bloomEnabled && dirt && TextureCache::Current().Bind(dirt, 2);
  const char* withBloom = dirty ? "BLOOM DIRT" : "BLOOM";
  const Program& program =
      _programs.Use("screen.vert", "composite.frag", effects.bloomEnabled ? withBloom : "");
  scene.BindAsTexture(0);
  if (effects.bloomEnabled) _levels[0].glow.BindAsTexture(1);
  program.Set("uBloom", 1);
  program.Set("uDirt", 2);
  program.Set("uDirtIntensity", effects.bloom.lensDirtIntensity);
  program.Set("uFlash", flash);
  _triangle.Draw();
}

void PostPass::Resize(glm::ivec2 sceneSize, std::size_t count) {
  while (_levels.size() < count) {
    // 8 bits are far quicker to read, but too coarse once thin light has been spread widely.
    const auto format =
        _levels.empty() ? RenderTarget::Format::Color : RenderTarget::Format::FineColor;
    _levels.push_back({RenderTarget(format), RenderTarget(format)});
  }
  glm::ivec2 size = (sceneSize + kFirstLevelShrink - 1) / kFirstLevelShrink;
  for (Level& level : _levels) {
    level.light.Resize(size);
    level.glow.Resize(size);
    size = (size + 1) / 2;
  }
}

const Program& PostPass::Begin(const char* variant, const RenderTarget& source, float spread) {
  const Program& program = _programs.Use("screen.vert", "bloom.frag", variant);
  source.BindAsTexture(0);
  program.Set("uSpread", spread / Vec2{source.Size()});
  return program;
}

}  // namespace engine
