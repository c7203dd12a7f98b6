/*
 * Turns the lists a mesh was given into the form that is drawn, and derives normals, bounds and
 * open edges. A setter only stores its list and marks the mesh as changed; the next ForDrawing
 * then runs Prepare, which rebuilds the cached Drawable and drops the cached rim. Combine reads
 * its parts through ForDrawing too, so it copies completed vertices.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>
#include <map>

namespace engine {
namespace {

using Indices = std::vector<Mesh::Index>;

// Also drops one or two indices left over at the end, so callers can step through the result in
// threes and use each index unchecked.
Indices WholeTriangles(const Indices& indices, std::size_t vertexCount) {
  Indices whole;
  whole.reserve(indices.size());
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    if (std::max({indices[i], indices[i + 1], indices[i + 2]}) >= vertexCount) continue;
    whole.insert(whole.end(), {indices[i], indices[i + 1], indices[i + 2]});
  }
  return whole;
}

std::vector<Vec3> MeanNormals(const std::vector<Vec3>& vertices, const Indices& triangles) {
  std::vector<Vec3> normals(vertices.size());
  for (std::size_t i = 0; i < triangles.size(); i += 3) {
    const Vec3& first = vertices[triangles[i]];
    // Its length is twice the triangle's area, so summing it unnormalised gives the weighting by
    // area.
    const Vec3 face =
        glm::cross(vertices[triangles[i + 1]] - first, vertices[triangles[i + 2]] - first);
    for (std::size_t corner = i; corner < i + 3; ++corner) normals[triangles[corner]] += face;
  }
  // Tiny triangles still have a direction.
  for (Vec3& normal : normals) {
    // A vertex that no triangle uses keeps a zero normal instead of dividing by zero.
    if (const float length = glm::length(normal); length > 0) normal /= length;
  }
  return normals;
}

/// For each vertex, the first that stands in the same place.
Indices Welded(const Mesh::Drawable& mesh) {
  constexpr float kStepsPerRadius = 8192;
  std::map<std::array<long, 3>, Mesh::Index> places;
  Indices welded;
  for (const MeshVertex& vertex : mesh.vertices) {
    const Vec3 at = vertex.position * (kStepsPerRadius / mesh.bounds.radius);
    const std::array place{std::lround(at.x), std::lround(at.y), std::lround(at.z)};
    welded.push_back(places.try_emplace(place, welded.size()).first->second);
  }
  return welded;
}

std::vector<Mesh::RimEdge> OpenEdges(const Mesh::Drawable& mesh) {
  const Indices welded = Welded(mesh);
  std::map<std::pair<Mesh::Index, Mesh::Index>, Mesh::RimEdge> open;
  for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
    // Steps round the triangle that holds i: for i = 4 the corners are entries 4, 5 and 3.
    const auto corner = [&](std::size_t next) { return mesh.indices[i - i % 3 + (i + next) % 3]; };
    const Mesh::RimEdge edge{corner(0), corner(1), corner(2)};
    const Mesh::Index from = welded[edge.from];
    const Mesh::Index to = welded[edge.to];
    // Welding can collapse a triangle to a line or a point, which has no edge to offer.
    if (from == to || welded[edge.inner] == from || welded[edge.inner] == to) continue;
    // Ordering the ends gives an edge the same key from both its triangles, whichever way they
    // run; the second one removes it.
    const auto [entry, isNew] = open.try_emplace(std::minmax(from, to), edge);
    if (!isNew) open.erase(entry);
  }
  std::vector<Mesh::RimEdge> rim;
  rim.reserve(open.size());
  for (const auto& [ends, edge] : open) rim.push_back(edge);
  return rim;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Combine(std::span<const Placed> parts) {
  auto combined = std::make_shared<Mesh>();
  for (const auto& [mesh, matrix] : parts) {
    const Drawable& part = mesh->ForDrawing();
    const glm::mat3 turn = NormalMatrix(matrix);
    const auto first = static_cast<Index>(combined->_vertices.size());
    for (const MeshVertex& vertex : part.vertices) {
      combined->_vertices.emplace_back(matrix * Vec4{vertex.position, 1});
      combined->_normals.push_back(Normalized(turn * vertex.normal));
      combined->_uvs.push_back(vertex.uv);
      combined->_colors.push_back(vertex.color);
    }
    for (const Index index : part.indices) combined->_indices.push_back(first + index);
  }
  return combined;
}

void Mesh::RecalculateNormals() {
  SetNormals(MeanNormals(_vertices, WholeTriangles(_indices, _vertices.size())));
}

const std::vector<Mesh::RimEdge>& Mesh::Rim() const {
  // Must come first: if the mesh has changed, this call clears _rim.
  const Drawable& drawable = ForDrawing();
  if (!_rim) _rim = OpenEdges(drawable);
  return *_rim;
}

void Mesh::Prepare() const {
  const std::size_t count = _vertices.size();
  _drawable.indices = WholeTriangles(_indices, count);
  // Normals of any other count are treated as missing, so indexing them below stays in range.
  const std::vector<Vec3> normals =
      _normals.size() == count ? _normals : MeanNormals(_vertices, _drawable.indices);
  _drawable.vertices.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    _drawable.vertices[i] = {_vertices[i], normals[i], i < _uvs.size() ? _uvs[i] : Vec2{},
                             i < _colors.size() ? _colors[i] : kWhite};
  }
  _drawable.bounds = Sphere::Around(_vertices);
  ++_drawable.revision;
  _rim.reset();
  _changed = false;
}

glm::mat3 NormalMatrix(const Mat4& matrix) {
  const Vec3 x = matrix[0];
  const Vec3 y = matrix[1];
  const Vec3 z = matrix[2];
  const glm::mat3 cofactors{glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)};
  const float volume = glm::dot(x, cofactors[0]);
  // Scaling x by 2 gives volume 2 and a diagonal of 0.5, 1, 1. The volume of a mirroring matrix is
  // negative, which sets the sign right; a flattening one has zero and keeps the plain cofactors.
  return volume != 0 ? cofactors * (1 / volume) : cofactors;
}

}  // namespace engine
