/*
 * Uploads one oversized triangle when built and draws it with blending, depth test and culling
 * switched off, which they remain.
 */
#include "engine/render/gl/ScreenTriangle.h"

#include <array>

#include <GLES3/gl3.h>

namespace engine {

ScreenTriangle::ScreenTriangle() : _geometry(2 * sizeof(float), {{2, 0}}) {
  // The long edge runs through (1, 1), so the square from -1 to 1 lies just inside, without a
  // diagonal seam.
  constexpr std::array<float, 6> kCorners{-1, -1, -1, 3, 3, -1};
  constexpr std::array<std::uint32_t, 3> kIndices{0, 1, 2};
  _geometry.Upload(std::as_bytes(std::span(kCorners)), kIndices);
}

void ScreenTriangle::Draw() const {
  for (const GLenum feature : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE}) glDisable(feature);
  _geometry.Draw();
}

}  // namespace engine
