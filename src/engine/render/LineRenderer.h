#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// A glowing ribbon through a list of points that always faces the camera. Colour and width blend
/// from the first point to the last. One thinner than a pixel is drawn fainter instead.
class LineRenderer : public Renderer {
 public:
  std::vector<Vec3> positions;
  /// Joins the last point to the first.
  bool loop = false;
  /// Off: the points are relative to the object.
  bool useWorldSpace = true;
  /// Multiplied by the material's colour.
  Color startColor;
  Color endColor;
  /// In the units of the layer, whatever the object's scale.
  float startWidth = 1;
  float endWidth = 1;
  float widthMultiplier = 1;

  void SetColor(Color color) { startColor = endColor = color; }
  void SetWidth(float width) { startWidth = endWidth = width; }

  Sphere Bounds() const override;
  void Draw(Batcher& batcher) const override;

  static constexpr auto Fields() {
    return std::tuple{Field{"positions", &LineRenderer::positions},
                      Field{"loop", &LineRenderer::loop},
                      Field{"useWorldSpace", &LineRenderer::useWorldSpace},
                      Field{"startColor", &LineRenderer::startColor},
                      Field{"endColor", &LineRenderer::endColor},
                      Field{"startWidth", &LineRenderer::startWidth},
                      Field{"endWidth", &LineRenderer::endWidth},
                      Field{"widthMultiplier", &LineRenderer::widthMultiplier}};
  }
};

}  // namespace engine
