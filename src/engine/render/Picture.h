#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// Pixels in memory, one byte a channel, in rows from the top without padding.
struct Picture {
  /// Pictures beyond these limits are refused before any memory is spent on them.
  static constexpr int kMaxSide = 8192;
  static constexpr int kMaxPixels = 4096 * 4096;

  int width = 0;
  int height = 0;
  /// 4 for red, green, blue and straight alpha; 1 for coverage alone.
  int channels = 4;
  std::vector<std::uint8_t> pixels;

  /// All zero. Throws for a size that is empty or beyond the limits.
  static Picture Blank(int width, int height, int channels = 4);

  /// From the bytes of a PNG or JPEG file, with four channels; nothing when they are neither.
  static std::optional<Picture> Decode(std::string_view bytes);

  /// The bytes of a PNG file, without the alpha channel unless `withAlpha`.
  std::string EncodePng(bool withAlpha = true) const;

  /// Half as wide and high, rounded down, but at least 1 by 1.
  Picture Halved() const;

  /// Where the pixel starts in `pixels`.
  std::size_t Offset(int x, int y) const {
    return (static_cast<std::size_t>(y) * width + x) * channels;
  }

  /// Counted from the top left. A single channel reads as the alpha of white.
  Color At(int x, int y) const;
};

}  // namespace engine
