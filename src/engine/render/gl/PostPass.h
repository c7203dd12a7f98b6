#pragma once

#include <vector>

#include "engine/render/PostProfile.h"
#include "engine/render/gl/ProgramCache.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/ScreenTriangle.h"

namespace engine {

/// Blooms the scene and brings it to the screen. All blurring happens at a quarter of the scene's
/// width and less, so the only work at full size is the one composite.
class PostPass {
 public:
  /// Prepares the glow for `Composite`; leaves another target bound. `unitScale` is in pixels of
  /// the scene per interface unit.
  void Bloom(const RenderTarget& scene, const BloomSettings& settings, float unitScale);

  /// Into the bound target.
  void Composite(const RenderTarget& scene, const PostProfile& effects, Color flash);

 private:
  /// Each is half as wide as the one before.
  struct Level {
    /// The scene's light at this size, and that blurred together with all wider levels.
    RenderTarget light;
    RenderTarget glow;
  };

  void Resize(glm::ivec2 sceneSize, std::size_t count);
  /// Starts a pass that reads `source` at four places `spread` of its pixels from the middle.
  const Program& Begin(const char* variant, const RenderTarget& source, float spread);

  ProgramCache _programs;
  ScreenTriangle _triangle;
  std::vector<Level> _levels;
};

}  // namespace engine
