#pragma once

#include "app/Engine.h"
#include "app/playback/SoundPlayer.h"

namespace aurelith {

/// Plays the star songs, one at a time.
class StarSingingMediaPlayer : public SoundPlayer<StarSingingMediaPlayer> {
 public:
  static void PlayAudio(const SharedClip& clip, bool looping);
  static void PlayAudio(const SharedClip& clip, float delay, bool looping);

  /// Fades the song out and then stops it.
  static void StopPlaying();

 private:
  /// False when there is nothing to play, or nothing to play it on.
  static bool Cue(const SharedClip& clip, bool looping);
  Routine cPlayAfter(float delay);
};

}  // namespace aurelith
