#pragma once

#include <unordered_map>

#include "engine/render/Batcher.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/ProgramCache.h"

namespace engine {

/// Draws the batches of one layer into the bound target, which has a depth buffer.
class ScenePass {
 public:
  ScenePass();

  void Draw(const Batcher& batcher);

  /// Has the driver prepare one more of the usual ways to draw, without changing the picture. A
  /// call in each of the first frames spares a later one from stalling on many at once. False when
  /// none is left.
  bool WarmUp();

 private:
  /// What all batches of a layer share.
  struct Setting {
    Mat4 worldToClip;
    Vec3 eye;
    float focalLength = 1;
    Vec3 toLight;
    Vec3 light{1};
    /// Whether anything in the layer can hide anything else.
    bool hasDepth = false;
  };

  struct StoredMesh {
    Ref<const Mesh> mesh;
    std::uint64_t revision = 0;
    Geometry geometry;
  };

  static Setting SettingOf(const Batcher& batcher);
  void Draw(const Batch& batch, const Setting& setting);
  const Program& UseProgram(const Batch& batch);
  static void SetSurfaceValues(const Program& program, const Batch& batch, const Setting& setting);
  const Geometry& GeometryOf(const Batch& batch);

  ProgramCache _programs;
  Geometry _stream;
  std::unordered_map<const Mesh*, StoredMesh> _meshes;
  std::size_t _warmedUp = 0;
};

}  // namespace engine
