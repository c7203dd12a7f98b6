#pragma once

#include <string>
#include <vector>

#include "app/Engine.h"
#include "engine/audio/AudioGroup.h"
#include "engine/tween/Tweens.h"

namespace engine {
class AudioPlayer;
}

namespace aurelith {

/// The hum of the active pyramids: a stack of looping sources, one for each beam. Beams beyond the
/// size of the pool are counted but silent. Its object must never be hidden.
class PyramidAudioPlayer : public Single<PyramidAudioPlayer> {
 public:
  int _maxPyramidsPlaying = 1;
  SharedAudioGroup _pyramidMixerGroup;
  std::string _pyramidSound;  ///< The clip's name, without its extension.

  static void PlayPyramidSound();
  /// Fades out the sound that was started last.
  static void StopPlaying();
  static void StopAllPlaying();
  /// Fades the first source alone.
  static void TweenVolume(float volume);

 private:
  struct Source {
    Ref<AudioPlayer> player;
    TweenHandle fade;
  };

  void OnCreate() override;
  void OnStop(int index);

  std::vector<Source> _pyramids;
  int _numPyramidsPlaying = 0;
};

}  // namespace aurelith
