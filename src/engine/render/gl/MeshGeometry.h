#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/gl/Geometry.h"

namespace engine {

/// Empty, and laid out for `MeshVertex`.
inline Geometry MeshGeometry() {
  return {sizeof(MeshVertex),
          {{3, offsetof(MeshVertex, position)},
           {3, offsetof(MeshVertex, normal)},
           {2, offsetof(MeshVertex, uv)},
           {4, offsetof(MeshVertex, color)}}};
}

}  // namespace engine
