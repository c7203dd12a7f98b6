#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include <GLES3/gl3.h>

namespace bench {

/// The yardstick for drawing: one texture of the window's size, drawn over the whole window. It
/// uses nothing of the engine, so no change there can move it. Its objects go with the context.
class BarePass {
 public:
  BarePass(int width, int height) : _width(width), _height(height) {
    Attach(GL_VERTEX_SHADER, R"(#version 300 es
      out vec2 vUv;
      void main() {
        vUv = vec2(gl_VertexID & 2, (gl_VertexID & 1) * 2);
        gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
      })");
    Attach(GL_FRAGMENT_SHADER, R"(#version 300 es
      precision highp float;
      in vec2 vUv;
      uniform sampler2D uPicture;
      out vec4 oColor;
      void main() { oColor = texture(uPicture, vUv); })");
    glLinkProgram(_program);

    const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0xff804020);
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    Draw();
    if (glGetError() != GL_NO_ERROR) throw std::runtime_error("the bare pass cannot be drawn");
  }

  /// Returns when the picture is finished.
  void Draw() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, _width, _height);
    for (const GLenum feature : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE}) glDisable(feature);
    glUseProgram(_program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glFinish();
  }

 private:
  void Attach(GLenum stage, const char* source) const {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(_program, shader);
  }

  int _width;
  int _height;
  GLuint _program = glCreateProgram();
  GLuint _texture = 0;
};

}  // namespace bench
