#pragma once

#include <string_view>
#include <vector>

// Where valid UTF-8 may be divided. Positions are byte offsets. Main thread only.
namespace engine {

/// For each byte, whether a line may begin there.
std::vector<bool> LineBreaks(std::string_view text);

/// The nearest boundaries of characters as a reader sees them, or the ends of the text.
std::size_t CharacterBefore(std::string_view text, std::size_t position);
std::size_t CharacterAfter(std::string_view text, std::size_t position);
/// The start of the character that the byte at `position` belongs to.
std::size_t CharacterStart(std::string_view text, std::size_t position);

}  // namespace engine
