#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Holds a mesh and draws it where its object stands.
class MeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> mesh;
  /// Multiplies the material's colour, so that objects of many colours can share one material.
  Color tint;

  Sphere Bounds() const override;
  void Draw(Batcher& batcher) const override;

  static constexpr auto Fields() {
    return std::tuple{Field{"mesh", &MeshRenderer::mesh}, Field{"tint", &MeshRenderer::tint}};
  }
};

}  // namespace engine
