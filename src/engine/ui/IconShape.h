#pragma once

#include <string_view>

namespace engine {

/// A drawing in a box of 24 by 24 with y down, as SVG path data: M, L, H, V, C, Q, A and Z, in
/// upper case for absolute and lower case for relative coordinates.
struct IconShape {
  static constexpr float kBoxSize = 24;

  std::string_view path{};  ///< Not copied: a literal.
  float stroke = 1.5f;      ///< The width of the line, whose ends and corners are round; may be 0.
  bool filled = false;      ///< By the even-odd rule.
};

}  // namespace engine
