#pragma once

#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/ProgramCache.h"

namespace engine {

struct DrawList2D;

/// Draws the interface's lists. It needs a graphics device and the `TextureCache`.
class Pass2D {
 public:
  enum class Onto {
    /// Whose alpha channel says how much it glows: the interface dims that and adds nothing.
    Scene,
    Screen,
  };

  Pass2D();

  /// Over what the bound framebuffer holds, with the screen stretched over the viewport. It turns
  /// the depth test and culling off, and leaves blending off.
  void Draw(const DrawList2D& list, Onto onto);

  /// As `ScenePass::WarmUp`, with the screen bound.
  bool WarmUp();

 private:
  ProgramCache _programs;
  Geometry _geometry;
  std::size_t _warmedUp = 0;
};

}  // namespace engine
