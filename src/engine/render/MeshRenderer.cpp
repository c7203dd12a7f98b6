/*
 * Picks the batcher call by the material's shader. Flash, Halo and Atmosphere come first because
 * they work without a mesh; for the other shaders a missing mesh means that nothing is drawn.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Object.h"
#include "engine/render/Batcher.h"
#include "engine/render/LiquidVolume.h"

namespace engine {

Sphere MeshRenderer::Bounds() const {
  return (mesh ? mesh->Bounds() : Sphere{.radius = 0.5f}).Transformed(Owner().LocalToWorld());
}

void MeshRenderer::Draw(Batcher& batcher) const {
  const Material& look = MaterialOrDefault();
  if (look.shader == Shader::Flash) {
    batcher.AddFlash((look.color * tint).WithAlpha(Clamp01(look.blend)));
  } else if (look.shader == Shader::Halo) {
    const Sphere bounds = Bounds();
    const Sprite halo{bounds.centre, 2 * bounds.radius, tint};
    batcher.AddSprites({&halo, 1}, SpriteShape::Halo, look);
  } else if (look.shader == Shader::Atmosphere) {
    batcher.AddAtmosphere(Bounds(), look, tint);
  } else if (mesh && look.shader == Shader::Liquid) {
    const auto* liquid = Owner().Get<LiquidVolume>();
    // Without a LiquidVolume the mesh counts as full.
    batcher.AddLiquid(*mesh, Owner().LocalToWorld(), look, tint, liquid ? liquid->level : 1);
  } else if (mesh) {
    batcher.AddMesh(*mesh, Owner().LocalToWorld(), look, tint);
  }
}

}  // namespace engine
