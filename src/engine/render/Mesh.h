#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Sphere.h"

namespace engine {

/// One corner of a triangle, as it is drawn.
struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  Color color;
};

/// Triangles, held by `std::shared_ptr`. Front faces wind clockwise. Every list but the indices
/// has one entry for each vertex, or is empty.
class Mesh : public Tracked {
 public:
  using Index = std::uint32_t;

  struct Placed {
    const Mesh* mesh = nullptr;
    Mat4 matrix;
  };

  /// The mesh as it is drawn: missing normals are worked out, missing colours are white, and
  /// triangles that name a missing vertex are left out.
  struct Drawable {
    std::vector<MeshVertex> vertices;
    std::vector<Index> indices;
    Sphere bounds;
    /// Differs after every change of the mesh.
    std::uint64_t revision = 0;
  };

  /// An edge that belongs to one triangle only, and that triangle's third corner.
  struct RimEdge {
    Index from;
    Index to;
    Index inner;
  };

  explicit Mesh(std::string meshName = {}) : name(std::move(meshName)) {}

  /// One mesh that holds all the parts, each moved by its matrix.
  static std::shared_ptr<Mesh> Combine(std::span<const Placed> parts);

  std::string name;

  const std::vector<Vec3>& Vertices() const { return _vertices; }
  /// Three for each triangle.
  const std::vector<Index>& Indices() const { return _indices; }
  const std::vector<Vec3>& Normals() const { return _normals; }
  const std::vector<Vec2>& Uvs() const { return _uvs; }
  const std::vector<Color>& Colors() const { return _colors; }
  const std::vector<Vec4>& Tangents() const { return _tangents; }

  void SetVertices(std::vector<Vec3> vertices) { Change(_vertices, vertices); }
  void SetIndices(std::vector<Index> indices) { Change(_indices, indices); }
  void SetNormals(std::vector<Vec3> normals) { Change(_normals, normals); }
  void SetUvs(std::vector<Vec2> uvs) { Change(_uvs, uvs); }
  void SetColors(std::vector<Color> colors) { Change(_colors, colors); }
  void SetTangents(std::vector<Vec4> tangents) { Change(_tangents, tangents); }

  /// Gives each vertex the mean normal of the triangles that use it, weighted by their area.
  void RecalculateNormals();

  /// Follows the vertices by itself.
  const Sphere& Bounds() const { return ForDrawing().bounds; }

  const Drawable& ForDrawing() const {
    if (_changed) Prepare();
    return _drawable;
  }

  /// Vertices that stand in the same place count as one, so a closed solid has no rim.
  const std::vector<RimEdge>& Rim() const;

 private:
  template <class List>
  void Change(List& list, List& content) {
    list = std::move(content);
    _changed = true;
  }

  void Prepare() const;

  mutable bool _changed = true;
  mutable Drawable _drawable;
  mutable std::optional<std::vector<RimEdge>> _rim;
  std::vector<Vec3> _vertices;
  std::vector<Index> _indices;
  std::vector<Vec3> _normals;
  std::vector<Vec2> _uvs;
  std::vector<Color> _colors;
  std::vector<Vec4> _tangents;
};

/// Turns normals as `matrix` turns the surface. It changes their length.
glm::mat3 NormalMatrix(const Mat4& matrix);

}  // namespace engine
