#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// The glare of a sun where its object stands, with ghosts across the picture. It fades behind a
/// globe and beyond the picture's edge.
class LensFlare : public Renderer {
 public:
  /// Scales its size and its light; nothing shows at 0 or below.
  float brightness = 1;
  Color color{1, 0.86f, 0.66f};

  Sphere Bounds() const override;
  void Draw(Batcher& batcher) const override;

  static constexpr auto Fields() {
    return std::tuple{Field{"brightness", &LensFlare::brightness},
                      Field{"color", &LensFlare::color}};
  }
};

}  // namespace engine
