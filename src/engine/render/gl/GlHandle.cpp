/*
 * Creates a device object of the chosen kind and deletes it with the matching call. An id of 0
 * means that nothing is held, as after a move, and the destructor then does nothing. Both ends
 * skip programs and empty handles in the count, so that it stays balanced.
 */
#include "engine/render/gl/GlHandle.h"

#include <GLES3/gl3.h>

namespace engine {

GlHandle::GlHandle(Kind kind) : _kind(kind) {
  switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &_id); break;
    case Kind::VertexArray: glGenVertexArrays(1, &_id); break;
    case Kind::Texture: glGenTextures(1, &_id); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &_id); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &_id); break;
    case Kind::Program: _id = glCreateProgram(); break;
  }
  if (_id != 0 && kind != Kind::Program) ++_liveCount;
}

GlHandle::~GlHandle() {
  if (_id == 0) return;
  if (_kind != Kind::Program) --_liveCount;
  switch (_kind) {
    case Kind::Buffer: glDeleteBuffers(1, &_id); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &_id); break;
    case Kind::Texture: glDeleteTextures(1, &_id); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &_id); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_id); break;
    case Kind::Program: glDeleteProgram(_id); break;
  }
}

}  // namespace engine
