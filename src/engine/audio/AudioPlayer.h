#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"
#include "engine/core/Component.h"

namespace engine {

struct Voice;

/// Plays one clip at a time, not placed in space. Starts, stops and changes of volume make no
/// click, and a loop has no gap. Hiding or disabling the player stops it.
class AudioPlayer : public Component {
 public:
  /// The mixer group, or none. Read by `Play`.
  SharedAudioGroup group;

  ~AudioPlayer() override { Stop(); }

  const SharedClip& Clip() const { return _clip; }
  /// Stops what is playing.
  void SetClip(SharedClip clip);

  /// From 0 to 1; 1 at first.
  float Volume() const { return _volume; }
  void SetVolume(float volume);

  void SetLooping(bool looping);

  /// Plays the clip from its start, or from the time set since the last stop, loading its data if
  /// need be. Nothing happens without a clip or while hidden; a clip that cannot load is logged.
  void Play();
  void Stop();
  bool IsPlaying() const;

  /// Seconds into the clip; 0 once it has ended or been stopped.
  float PlaybackTime() const;
  void SetPlaybackTime(float seconds);

 private:
  void OnDisable() override { Stop(); }

  void PlayFrom(double seconds);
  /// Seconds since the clip's start, counting on through every loop and past the end.
  double Progress() const;

  SharedClip _clip;
  float _volume = 1;
  bool _looping = false;
  float _cueTime = 0;
  std::shared_ptr<Voice> _voice;
  double _voiceStart = 0;  ///< By the audio system's clock.
};

}  // namespace engine
