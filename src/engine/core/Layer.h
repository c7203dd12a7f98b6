#pragma once

#include <cstdint>

namespace engine {

/// Where in the picture an object's renderers appear.
enum class Layer : std::uint8_t {
  /// Seen by the main camera, behind all of the interface.
  World,
  /// In front of the interface's backdrop and behind its overlay, seen from a fixed place: the
  /// plane z = 0 measures in interface units from the middle of the screen, and +z leads away.
  Foreground,
};

}  // namespace engine
