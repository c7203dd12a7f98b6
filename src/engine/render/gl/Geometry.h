#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "engine/render/gl/GlHandle.h"

namespace engine {

/// Indexed triangles on the graphics device.
class Geometry {
 public:
  /// One input of the vertex shader; its place in the list is its location.
  struct Attribute {
    int components;
    std::size_t offset;
    /// Bytes that read as 0 to 1, in place of floats.
    bool bytes = false;
  };

  Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes);

  /// Replaces what it holds; cheap enough to do several times a frame.
  void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);

  /// With the program in use.
  void Draw() const { Draw(0, _indexCount); }
  void Draw(std::size_t firstIndex, std::size_t indexCount) const;

  /// The draw calls that all geometry has made so far.
  static std::uint64_t DrawCallCount() { return _drawCalls; }

 private:
  static inline std::uint64_t _drawCalls = 0;

  GlHandle _array{GlHandle::Kind::VertexArray};
  GlHandle _vertices{GlHandle::Kind::Buffer};
  GlHandle _indices{GlHandle::Kind::Buffer};
  std::size_t _indexCount = 0;
};

}  // namespace engine
