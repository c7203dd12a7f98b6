#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "app/globe/GlobeLines.h"
#include "engine/render/Mesh.h"

namespace aurelith {

/// In its first frame, projects the corners of a mesh onto a sphere and joins the nearest
/// neighbours by arcs. It compares all pairs, so it suits a few hundred corners.
class MeshToGlobalMap : public Component {
 public:
  std::shared_ptr<Mesh> _geometryMesh;
  float _earthRadius = 1;
  Ref<LineRenderer> LineRendererReference;  ///< Gives the arcs their look.
  std::vector<Vec3> _points;                ///< The mesh's corners are added to these.

  static constexpr auto Fields() {
    return std::tuple{Field{"_geometryMesh", &MeshToGlobalMap::_geometryMesh},
                      Field{"_earthRadius", &MeshToGlobalMap::_earthRadius},
                      Field{"LineRendererReference", &MeshToGlobalMap::LineRendererReference},
                      Field{"_points", &MeshToGlobalMap::_points}};
  }

  void GeneratePointsFromMesh();
  void GenerateEarthLine(Vec3 from, Vec3 to, int pointCount);
  void ClearLineRenderers() { GlobeLines::Clear(Owner()); }

 private:
  void OnStart() override { GeneratePointsFromMesh(); }

  std::vector<std::pair<std::size_t, std::size_t>> _lineIndices;  ///< Of neighbours in `_points`.
};

}  // namespace aurelith
