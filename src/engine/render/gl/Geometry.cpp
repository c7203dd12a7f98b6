/*
 * Holds a vertex array with its vertex and index buffers. The constructor records the layout once;
 * `Upload` then replaces the contents of the same buffers, so the layout stays valid. `Draw` turns
 * a range of indices into one draw call and counts it.
 */
#include "engine/render/gl/Geometry.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

/// OpenGL takes offsets into a buffer as pointers.
const void* AsPointer(std::size_t offset) {
  return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
}

void Fill(GLenum target, const GlHandle& buffer, std::span<const std::byte> bytes) {
  glBindBuffer(target, buffer.Id());
  glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_DYNAMIC_DRAW);
}

}  // namespace

Geometry::Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes) {
  glBindVertexArray(_array.Id());
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
  GLuint location = 0;
  for (const auto& [components, offset, bytes] : attributes) {
    glEnableVertexAttribArray(location);
    // This call ties the attribute to the buffer bound just now, so the binding above must come
    // first. Bytes are also normalised.
    glVertexAttribPointer(location++, components, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                          static_cast<GLsizei>(vertexSize), AsPointer(offset));
  }
}

void Geometry::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
  // The index buffer's binding is part of the bound vertex array, so this one must be bound before
  // the indices are filled.
  glBindVertexArray(_array.Id());
  Fill(GL_ARRAY_BUFFER, _vertices, vertices);
  Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, std::as_bytes(indices));
  _indexCount = indices.size();
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount) const {
  if (indexCount == 0) return;
  glBindVertexArray(_array.Id());
  // The offset is in bytes: first index 6 becomes 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 AsPointer(firstIndex * sizeof(std::uint32_t)));
  ++_drawCalls;
}

}  // namespace engine
