#pragma once

#include <array>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Two edges of a square, in the order that `Batch::JoinEdges` takes them.
inline constexpr std::array<Vec2, 4> kQuadCorners{{{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};

/// What one draw call shows.
struct Batch {
  /// Lines and sprites are already projected: a vertex's position runs from -1 to 1 across the
  /// picture, and its `uv` says where in the shape it lies. Surfaces are in the world.
  enum class Kind { Surface, Line, RoundSprite, StarSprite, HaloSprite };

  Kind kind = Kind::Surface;
  /// Its colour is already in the vertices, or in `color`. Valid until the scene next changes.
  const Material* material = nullptr;

  std::vector<MeshVertex> vertices;
  std::vector<Mesh::Index> indices;

  /// A large mesh is drawn from the graphics device's own copy in place of the lists above.
  const Mesh* mesh = nullptr;
  Mat4 matrix;
  Color color;

  /// From the eye to the farthest thing in it that has to be drawn in order.
  float distance = 0;

  Mesh::Index NextIndex() const { return static_cast<Mesh::Index>(vertices.size()); }

  /// Two triangles between the edges (a, a + 1) and (b, b + 1).
  void JoinEdges(Mesh::Index a, Mesh::Index b) {
    for (const Mesh::Index index : {a, a + 1, b + 1, a, b + 1, b}) indices.push_back(index);
  }
};

}  // namespace engine
