#pragma once

#include <optional>
#include <string>

#include "app/playback/SoundPlayer.h"

namespace aurelith {

/// The frequency player, behind the media player bar.
class MainMediaPlayer : public StreamedSoundPlayer<MainMediaPlayer> {
 public:
  /// Stops the current frequency at once and plays the file, given with its extension.
  static void PlayAudio(const std::optional<std::string>& fileName, bool looping, float delay,
                        float volume);

  /// Fades the frequency out and stops it, and cancels one that is waiting for the voice to end.
  static void StopPlaying();

  /// Plays the clip that the player holds, after `delay` seconds.
  Routine cPlayAudioDelayed(float delay);
};

}  // namespace aurelith
