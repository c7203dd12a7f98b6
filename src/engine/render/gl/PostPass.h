#pragma once

#include "engine/render/PostProfile.h"
#include "engine/render/gl/ProgramCache.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/ScreenTriangle.h"

namespace engine {

/// Blooms the scene and brings it to the screen. All blurring happens at a quarter of the scene's
/// width and less, so the only work at full size is the one composite. It takes four passes
/// whatever the radius, since even a tiny one makes a software rasteriser wait for all its threads.
class PostPass {
 public:
  static constexpr int kBloomPasses = 4;

  /// Prepares the glow for `Composite`; leaves another target bound. `unitScale` is in pixels of
  /// the scene per interface unit. With fewer `passes` than all the glow is not ready: that spreads
  /// the compiling of their shaders over several frames.
  void Bloom(const RenderTarget& scene, const BloomSettings& settings, float unitScale, int passes);

  /// Into the bound target, which has that `size`.
  void Composite(const RenderTarget& scene, glm::ivec2 size, const PostProfile& effects,
                 Color flash);

 private:
  const Program& Begin(const char* variant, const RenderTarget& source, const RenderTarget& target);

  ProgramCache _programs;
  ScreenTriangle _triangle;
  // In the order in which they are drawn. 8 bits are far quicker to read, but too coarse once thin
  // light has been spread widely.
  RenderTarget _light{RenderTarget::Format::Color};
  RenderTarget _coarseLight{RenderTarget::Format::FineColor};
  RenderTarget _wideGlow{RenderTarget::Format::FineColor};
  RenderTarget _glow{RenderTarget::Format::Color};
};

}  // namespace engine
