#pragma once

namespace engine {

enum class AudioMode {
  /// The sound device, in real time. Without one nothing is heard, and clips still take their time.
  Device,
  /// Simulated time, with the real mixer's output recorded.
  Loopback,
  /// Simulated time, with nothing decoded or mixed.
  Mute,
};

}  // namespace engine
