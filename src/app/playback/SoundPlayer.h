#pragma once

#include "app/Engine.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/tween/Tweens.h"

namespace aurelith {

/// Fades a player to silence as every stop in the app does, and then runs `then`.
TweenHandle FadeOut(AudioPlayer& player, Action then);

/// Stops a player that holds a clip and frees that clip's audio data.
void StopAndFree(AudioPlayer& player);

/// What the app's single-instance players share. Where the scene has no such player, their
/// class-level operations do nothing.
template <class T>
class SoundPlayer : public Single<T> {
 public:
  Ref<AudioPlayer> _audio;

  static bool IsPlaying() { return Audio() && Audio()->IsPlaying(); }

 protected:
  /// The instance's audio player, or null.
  static AudioPlayer* Audio() { return T::Exists() ? T::Instance()._audio.Get() : nullptr; }
};

/// A player of streamed clips, whose stop fade the next clip can cancel.
template <class T>
class StreamedSoundPlayer : public SoundPlayer<T> {
 public:
  /// Stops at once, frees the clip's audio data and cancels a running stop fade.
  void OnStop() {
    if (this->_audio) StopAndFree(*this->_audio);
    volumeTween.Stop();
    volumeTween = {};
  }

 protected:
  /// Stops at once if a stop fade is running, which would otherwise end the next clip as well.
  void FinishStopFade() {
    if (volumeTween.IsRunning()) OnStop();
  }

  static void StartStopFade() {
    AudioPlayer* audio = SoundPlayer<T>::Audio();
    if (!audio) return;
    StreamedSoundPlayer& self = T::Instance();
    self.volumeTween = FadeOut(*audio, Bind(self, &StreamedSoundPlayer::OnStop));
  }

 private:
  TweenHandle volumeTween;
};

}  // namespace aurelith
