#pragma once

#include "app/Engine.h"

namespace engine {
class Mesh;
}

namespace aurelith {

class MeshHelper {
 public:
  /// By Lengyel's method, from the mesh's normals and texture coordinates, which it must have. A
  /// triangle without area in the texture adds nothing.
  static void CalculateMeshTangents(Mesh& mesh);
};

}  // namespace aurelith
