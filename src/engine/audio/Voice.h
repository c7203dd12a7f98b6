#pragma once

#include <atomic>

#include "engine/audio/AudioGroup.h"
#include "engine/audio/VorbisStream.h"

namespace engine {

/// One playing of a clip: all that a player on the main thread shares with the mixer.
struct Voice {
  Voice(ClipData clipData, SharedAudioGroup mixerGroup, double from, bool loops, float firstVolume)
      : data(std::move(clipData)),
        group(std::move(mixerGroup)),
        startTime(from),
        looping(loops),
        volume(firstVolume) {}

  const ClipData data;
  const SharedAudioGroup group;
  /// Seconds into the clip.
  const double startTime;
  const bool looping;

  std::atomic<float> volume;
  std::atomic<bool> stopped = false;
};

}  // namespace engine
