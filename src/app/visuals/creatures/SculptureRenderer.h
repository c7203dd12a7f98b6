#pragma once

#include <functional>

#include "app/visuals/creatures/Sculpture.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace aurelith {

/// Draws a sculpture where its object stands, skin and strokes in the one material.
class SculptureRenderer : public Renderer {
 public:
  /// Not to be changed after creation.
  Sculpture sculpture;
  Color skinColor;
  Color strokeColor;
  float strokeWidth = 0.3f;  ///< In the units of the world.
  /// Where a point of the sculpture is just now, for a body that flexes. It is asked only for
  /// frames that are drawn.
  std::function<Vec3(Vec3)> bend;

  /// Of the sculpture at rest.
  Sphere Bounds() const override;
  void Draw(Batcher& batcher) const override;

 private:
  void OnCreate() override;
  std::vector<Vec3> Bent(std::vector<Vec3> points) const;

  mutable Mesh _skin;
  Sphere _restBounds;
};

}  // namespace aurelith
