/*
 * Keeps a framebuffer with a colour texture, and a depth buffer where the format asks for one.
 * `Resize` has to come first, as it makes the device objects, and leaves the new framebuffer
 * bound. Binding a target also sets the viewport, so that drawing fills it until another bind. The
 * result is then sampled as a texture or copied to memory.
 */
#include "engine/render/gl/RenderTarget.h"

#include <algorithm>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/render/Picture.h"

namespace engine {

void RenderTarget::Resize(glm::ivec2 size) {
  if (size == _size) return;
  // Stays zero until the end, so that after a throw a second call with the same size tries again
  // and does not return early.
  _size = {};
  _framebuffer = GlHandle(GlHandle::Kind::Framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());

  // `glTexStorage2D` fixes a texture's size for good, so a new size needs a new texture.
  _color = GlHandle(GlHandle::Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, _color.Id());
  glTexStorage2D(GL_TEXTURE_2D, 1, _format == Format::FineColor ? GL_RGB10_A2 : GL_RGBA8, size.x,
                 size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color.Id(), 0);

  if (_format == Format::ColorAndDepth) {
    _depth = GlHandle(GlHandle::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth.Id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth.Id());
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error(fmt::format("cannot draw a picture of {}x{}", size.x, size.y));
  }
  _size = size;
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
  glViewport(0, 0, _size.x, _size.y);
}

void RenderTarget::BindWindow(glm::ivec2 size) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, size.x, size.y);
}

void RenderTarget::BindAsTexture(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, _color.Id());
}

void RenderTarget::ReadInto(Picture& picture) const {
  Bind();
  std::uint8_t* pixels = picture.pixels.data();
  // This reads from the bound framebuffer, hence the `Bind` above, which stays in force
  // afterwards.
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // OpenGL counts rows from the bottom.
  for (int row = 0; row < _size.y / 2; ++row) {
    // With 5 rows, row 0 changes places with 4 and row 1 with 3; row 2 stays.
    std::swap_ranges(pixels + picture.Offset(0, row), pixels + picture.Offset(0, row + 1),
                     pixels + picture.Offset(0, _size.y - 1 - row));
  }
}

}  // namespace engine
