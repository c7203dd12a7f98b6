#pragma once

#include <optional>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// A ribbon along the way that its object has come, which thins and fades with age. Hiding it
/// clears the ribbon.
class Trail final : public Renderer {
 public:
  /// Seconds that a point of the way stays.
  float time = 1;
  /// At the object; in the units of the layer.
  float width = 1;
  float endWidth = 0;
  Color color;
  /// The colour that it fades out in; by default `color`.
  std::optional<Color> endColor;

  static constexpr auto Fields() {
    return std::tuple{Field{"time", &Trail::time}, Field{"width", &Trail::width},
                      Field{"endWidth", &Trail::endWidth}, Field{"color", &Trail::color},
                      Field{"endColor", &Trail::endColor}};
  }

  /// In the world, from the object backwards.
  const std::vector<Vec3>& Points() const { return _points; }

  Sphere Bounds() const override;
  void Draw(Batcher& batcher) const override;

 private:
  struct Footprint {
    Vec3 position;
    double time;
  };

  void OnDisable() override;
  void OnLateUpdate() override;

  std::vector<Footprint> _way;  ///< Oldest first.
  std::vector<Vec3> _points;
};

}  // namespace engine
