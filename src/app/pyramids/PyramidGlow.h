#pragma once

#include <vector>

#include "app/Engine.h"
#include "engine/render/Renderer.h"

namespace engine {
class LineRenderer;
class SphereCollider;
}  // namespace engine

namespace aurelith {

class Pyramid;

/// Makes a jewel of the `Pyramid` that stands before it on the same object: gives it its
/// location's colour, keeps it in proportion to the view, and surrounds it with light.
class PyramidGlow : public Renderer {
 public:
  Ref<Object>
      _jewel;  ///< Holds the halves. Turns slowly, and is hidden while it cannot be made out.
  Ref<SphereCollider> _target;
  /// Blends the shadow that sets the jewel off against bright land.
  std::shared_ptr<Material> _shadow;
  /// For what glitters in front of the jewel; `material` is for the halo behind it.
  std::shared_ptr<Material> _sparkle;

  Sphere Bounds() const override;
  void Draw(Batcher& batcher) const override;

 private:
  void OnStart() override;
  void OnLateUpdate() override;

  /// From 0 at rest to 1 when it is open and has few rivals.
  float Power() const;
  bool IsWorthDrawing(const Vec3& eye) const;
  void Resize(float size);
  void ShadeBeam(const Vec3& eye);
  void DrawSparks(Batcher& batcher, float strength) const;

  Ref<Pyramid> _pyramid;
  Ref<LineRenderer> _beam;
  std::vector<Ref<LineRenderer>> _edges;
  Color _color = kClear;
  float _size = 0;   ///< 1 at the usual distance of the camera.
  float _phase = 0;  ///< Keeps neighbours out of step.
};

}  // namespace aurelith
