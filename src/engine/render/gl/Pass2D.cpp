/*
 * Draws a 2D list by uploading its vertices and indices once, then making a draw call per batch
 * with the shader variant of its kind. `WarmUp` sends tiny lists down the same path, one kind per
 * call, so that shaders are compiled ahead of use.
 */
#include "engine/render/gl/Pass2D.h"

#include <array>

#include <GLES3/gl3.h>

#include "engine/core/Screen.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/gl/TextureCache.h"

namespace engine {
namespace {

using Vertex = DrawList2D::Vertex;

/// One for each `DrawList2D::Kind`, so that no pixel pays for what another kind needs.
constexpr std::array kVariants{"FLAT", "COVERAGE", "SHAPE", "PICTURE", "GLOW"};

}  // namespace

// The order here sets the attribute locations, which the vertex shader must match.
Pass2D::Pass2D()
    : _geometry(sizeof(Vertex), {{2, offsetof(Vertex, position)},
                                 {2, offsetof(Vertex, point)},
                                 {4, offsetof(Vertex, color)},
                                 {4, offsetof(Vertex, border)},
                                 {4, offsetof(Vertex, shape)}}) {}

void Pass2D::Draw(const DrawList2D& list, Onto onto) {
  if (list.batches.empty()) return;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Colours come with alpha already multiplied in. For alpha, 0.25 over 0.8 leaves 0.6 on the
  // scene and 0.85 on the screen.
  glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, onto == Onto::Scene ? GL_ZERO : GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);

  _geometry.Upload(std::as_bytes(std::span(list.vertices)), list.indices);
  // Without a depth test, later batches lie over earlier ones, so the order matters.
  for (const DrawList2D::Batch& batch : list.batches) {
    if (batch.texture && !TextureCache::Current().Bind(batch.texture.get())) continue;
    const Program& program = _programs.Use("interface.vert", "interface.frag",
                                           kVariants.at(static_cast<std::size_t>(batch.kind)));
    // Uniforms belong to a program, and the program may change with the batch.
    program.Set("uScreenSize", Screen::Size());
    _geometry.Draw(batch.firstIndex, batch.indexCount);
  }
  glDisable(GL_BLEND);
}

bool Pass2D::WarmUp() {
  using Kind = DrawList2D::Kind;
  // Once every variant has had its turn, false tells the caller to move on.
  if (_warmedUp == kVariants.size()) return false;
  const auto kind = static_cast<Kind>(_warmedUp++);
  // Like the glyph atlas and like a photograph: a driver tells sizes that are powers of two apart.
  std::shared_ptr<Texture> texture;
  if (kind == Kind::Coverage) texture = std::make_shared<Texture>(Picture::Blank(4, 4, 1));
  if (kind == Kind::Picture) {
    texture = std::make_shared<Texture>(Picture::Blank(3, 3), TextureOptions{.mipmaps = true});
  }
  // A triangle without area.
  Draw({{Vertex{}}, {0, 0, 0}, {{kind, texture, 0, 3}}}, Onto::Screen);
  return true;
}

}  // namespace engine
