#pragma once

#include <utility>

namespace engine {

/// Owns one object of the graphics device, which must outlive it.
class GlHandle {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

  GlHandle() = default;
  explicit GlHandle(Kind kind);
  GlHandle(GlHandle&& other) noexcept : _kind(other._kind), _id(std::exchange(other._id, 0)) {}
  GlHandle& operator=(GlHandle&& other) noexcept {
    std::swap(_kind, other._kind);
    std::swap(_id, other._id);
    return *this;
  }
  ~GlHandle();

  /// 0 when it is empty.
  unsigned Id() const { return _id; }

  /// How many objects all handles hold together, apart from the programs: those are a fixed set
  /// that is compiled bit by bit.
  static int LiveCount() { return _liveCount; }

 private:
  static inline int _liveCount = 0;

  Kind _kind = Kind::Buffer;
  unsigned _id = 0;
};

}  // namespace engine
