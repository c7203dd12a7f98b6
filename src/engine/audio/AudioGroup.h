#pragma once

#include <memory>

namespace engine {

/// A mixer group. When the volumes of its sounding players add up to more than `ceiling`, all of
/// them are turned down to fit, so that any number can play together without clipping.
struct AudioGroup {
  /// Scales each player's own volume.
  float volume = 1;
  float ceiling = 1;
};

using SharedAudioGroup = std::shared_ptr<const AudioGroup>;

}  // namespace engine
