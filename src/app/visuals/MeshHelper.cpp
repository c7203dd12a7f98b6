/*
 * Sums each triangle's texture directions at its corners, then makes one tangent per vertex from
 * the sums, so vertices shared by triangles get a blend.
 */
#include "app/visuals/MeshHelper.h"

#include <cmath>

#include "engine/render/Mesh.h"

namespace aurelith {

void MeshHelper::CalculateMeshTangents(Mesh& mesh) {
  const std::vector<Vec3>& vertices = mesh.Vertices();
  const std::vector<Mesh::Index>& indices = mesh.Indices();
  std::vector<Vec3> alongU(vertices.size());
  std::vector<Vec3> alongV(vertices.size());

  for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
    const Mesh::Index a = indices[first];
    const Mesh::Index b = indices[first + 1];
    const Mesh::Index c = indices[first + 2];
    // The checked access here also covers the unchecked writes to `alongU` and `alongV` below,
    // which have the same size.
    const Vec3 edge1 = vertices.at(b) - vertices.at(a);
    const Vec3 edge2 = vertices.at(c) - vertices.at(a);
    const Vec2 delta1 = mesh.Uvs().at(b) - mesh.Uvs().at(a);
    const Vec2 delta2 = mesh.Uvs().at(c) - mesh.Uvs().at(a);
    const float determinant = delta1.x * delta2.y - delta2.x * delta1.y;
    // Skips zero, subnormal, infinite and NaN values before they are divided by.
    if (!std::isnormal(determinant)) continue;
    for (const Mesh::Index corner : {a, b, c}) {
      alongU[corner] += (edge1 * delta2.y - edge2 * delta1.y) / determinant;
      alongV[corner] += (edge2 * delta1.x - edge1 * delta2.x) / determinant;
    }
  }

  std::vector<Vec4> tangents;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vec3 normal = Normalized(mesh.Normals().at(i));
    // Removes the part along the normal, so the tangent is perpendicular to it.
    const Vec3 tangent = Normalized(alongU[i] - normal * glm::dot(normal, alongU[i]));
    // The fourth component is -1 where the texture is mirrored, so that a bitangent can be rebuilt
    // with the right sign.
    tangents.emplace_back(tangent, glm::dot(glm::cross(normal, tangent), alongV[i]) < 0 ? -1 : 1);
  }
  mesh.SetTangents(std::move(tangents));
}

}  // namespace aurelith
