#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

/// How much of each pixel a glyph or an icon covers, from 0 to 255, with the bottom row first.
struct Coverage {
  Coverage() = default;
  Coverage(glm::ivec2 pixels, glm::ivec2 bottomLeft)
      : size(pixels), corner(bottomLeft), values(static_cast<std::size_t>(pixels.x) * pixels.y) {}

  std::uint8_t& At(int x, int y) { return values[static_cast<std::size_t>(y) * size.x + x]; }

  glm::ivec2 size{};
  glm::ivec2 corner{};  ///< The bottom left one, from the origin of the glyph or icon.
  std::vector<std::uint8_t> values;
};

}  // namespace engine
