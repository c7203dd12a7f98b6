#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/TextStyle.h"

namespace engine {

/// A text with its tags taken out.
struct MarkedText {
  /// Holds from `start`, a byte offset, up to the next one.
  struct Span {
    std::size_t start = 0;
    bool bold = false;
    float scale = 1;  ///< Of the style's size.
  };

  /// Valid UTF-8, whose only control character is the line feed.
  std::string plain;
  /// At least one, and the first starts at 0.
  std::vector<Span> spans;
};

/// A tag that is not closed holds to the end, a closing tag with nothing to close is dropped, and a
/// size is kept within reason.
MarkedText ParseMarkup(std::string_view source, const TextStyle& style);

}  // namespace engine
