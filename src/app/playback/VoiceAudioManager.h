#pragma once

#include <optional>
#include <string>

#include "app/Engine.h"
#include "app/playback/SoundPlayer.h"

namespace aurelith {

struct ActivationData;

/// The voice player: every named voice line, and the voice-over of an activation.
class VoiceAudioManager : public StreamedSoundPlayer<VoiceAudioManager> {
 public:
  float _volumeLevel = 0.3f;

  /// Stops the current line at once and plays the line `name`, given without its extension. The
  /// empty name only stops.
  static void PlayAudio(const std::string& name, float delay);

  /// Plays a file given with its extension. What is playing goes on until that has loaded.
  static void PlayAudio(const std::optional<std::string>& fileName, bool looping, float delay);

  static void PlayAudio(const SharedClip& clip);

  /// Plays the record's voice-over. What is playing goes on until that has loaded.
  static void PlayActivation(const ActivationData& activation, float delay);

  /// Fades the voice out and then stops it. A line that begins meanwhile is heard in full.
  static void StopPlaying() { StartStopFade(); }

  /// Changes whenever a line is asked for, so that a caller can tell whether one is still its own.
  static int LinesBegun() { return Instance()._linesBegun; }

 private:
  void BeginLine();

  int _linesBegun = 0;
};

}  // namespace aurelith
