#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture;

/// Flat triangles in screen pixels, in the order of drawing and already clipped.
struct DrawList2D {
  enum class Kind {
    Flat,      ///< The colour alone.
    Coverage,  ///< The colour through the alpha of a texture.
    Shape,     ///< A rounded rectangle with a border.
    Picture,   ///< A shape whose fill is multiplied by a texture.
    Glow,      ///< What fades out around a rounded rectangle.
  };

  /// Colours are display values, multiplied by their alpha.
  struct Vertex {
    Vec2 position;
    Vec2 point;  ///< A place on the texture from 0 to 1, or pixels from the centre of the shape.
    Vec4 color;
    Vec4 border;
    Vec4 shape;  ///< Half width, half height, corner radius, and the width of the border or glow.
  };

  /// One draw call.
  struct Batch {
    Kind kind = Kind::Flat;
    std::shared_ptr<Texture> texture;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
  };

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;
  /// In pixels, y up: the largest upright rectangle that a single opaque quad hides completely.
  /// Empty when there is none. What the list is drawn over does not show there.
  Vec2 coveredMin{};
  Vec2 coveredMax{};
};

}  // namespace engine
