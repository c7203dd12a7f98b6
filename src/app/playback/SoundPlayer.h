#pragma once

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Callback.h"
#include "engine/tween/Tweens.h"

namespace aurelith {

/// Fades a player to silence as every stop in the app does, and then runs `then`.
engine::TweenHandle FadeOut(engine::AudioPlayer& player, engine::Action then);

/// Stops a player that holds a clip and frees that clip's audio data.
void StopAndFree(engine::AudioPlayer& player);

/// What the app's single-instance players share. Where the scene has no such player, their
/// class-level operations do nothing.
template <class T>
class SoundPlayer : public engine::Single<T> {
 public:
  engine::Ref<engine::AudioPlayer> _audio;

  static bool IsPlaying() { return Audio() && Audio()->IsPlaying(); }

 protected:
  /// The instance's audio player, or null.
  static engine::AudioPlayer* Audio() { return T::Exists() ? T::Instance()._audio.Get() : nullptr; }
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
  static void StartStopFade() {
    engine::AudioPlayer* audio = SoundPlayer<T>::Audio();
    if (!audio) return;
    StreamedSoundPlayer& self = T::Instance();
    self.volumeTween = FadeOut(*audio, engine::Bind(self, &StreamedSoundPlayer::OnStop));
  }

 private:
  engine::TweenHandle volumeTween;
};

}  // namespace aurelith
