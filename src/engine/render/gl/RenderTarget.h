#pragma once

#include "engine/core/Math.h"
#include "engine/render/gl/GlHandle.h"

namespace engine {

struct Picture;

/// A picture on the graphics device to draw into and then to draw with.
class RenderTarget {
 public:
  enum class Format {
    Color,
    ColorAndDepth,
    /// 10 bits a channel, without alpha.
    FineColor,
  };

  explicit RenderTarget(Format format) : _format(format) {}

  glm::ivec2 Size() const { return _size; }

  /// A new size loses the content. Throws when the graphics device cannot hold it.
  void Resize(glm::ivec2 size);

  /// Directs drawing to all of it.
  void Bind() const;
  static void BindWindow(glm::ivec2 size);

  void BindAsTexture(int unit) const;

  /// `picture` has its size and four channels.
  void ReadInto(Picture& picture) const;

 private:
  Format _format;
  glm::ivec2 _size{0};
  GlHandle _color;
  GlHandle _depth;
  GlHandle _framebuffer;
};

}  // namespace engine
