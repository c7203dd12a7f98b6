#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture;

/// A square of one byte a texel that glyphs and icons are cut from.
struct CoverageSheet {
  static constexpr int kSize = 2048;

  /// Row by row; only as many rows as are in use.
  std::vector<std::uint8_t> texels;
  /// The rows that changed since the sheet was last drawn from, the end excluded.
  int changedBegin = kSize;
  int changedEnd = 0;
};

/// Flat triangles in screen pixels, in the order of drawing and already clipped.
struct DrawList2D {
  enum class Kind {
    Flat,      ///< The colour alone.
    Coverage,  ///< The colour through the sheet.
    Shape,     ///< A rounded rectangle with a border.
    Picture,   ///< A shape whose fill is multiplied by a texture.
    Glow,      ///< What fades out around a rounded rectangle.
  };
  static constexpr std::size_t kKindCount = 5;

  /// Colours are display values, multiplied by their alpha.
  struct Vertex {
    Vec2 position;
    Vec2 point;  ///< A place on the sheet from 0 to 1, or pixels from the centre of the shape.
    Vec4 color;
    Vec4 border;
    Vec4 shape;  ///< Half width, half height, corner radius, and the width of the border or glow.
  };

  /// One draw call.
  struct Batch {
    Kind kind = Kind::Flat;
    std::shared_ptr<const Texture> texture;
    std::size_t first = 0;
    std::size_t count = 0;
  };

  std::vector<Vertex> vertices;
  std::vector<Batch> batches;
  CoverageSheet* sheet = nullptr;
};

}  // namespace engine
