/*
 * Prepares the shared audio player through Cue and then starts it, at once or from a routine that
 * waits first. Both ways do nothing when Cue returns false.
 */
#include "app/playback/StarSingingMediaPlayer.h"

namespace aurelith {

void StarSingingMediaPlayer::PlayAudio(const SharedClip& clip, bool looping) {
  if (Cue(clip, looping)) Audio()->Play();
}

void StarSingingMediaPlayer::PlayAudio(const SharedClip& clip, float delay, bool looping) {
  // Volume, clip and looping are set right away; only the start waits for the delay.
  if (Cue(clip, looping)) Instance().StartRoutine(Instance().cPlayAfter(delay));
}

void StarSingingMediaPlayer::StopPlaying() {
  if (Audio()) FadeOut(*Audio(), Bind(*Audio(), &AudioPlayer::Stop));
}

bool StarSingingMediaPlayer::Cue(const SharedClip& clip, bool looping) {
  constexpr float kSongVolume = 0.6f;
  if (!Audio() || !clip) return false;
  Audio()->SetVolume(kSongVolume);
  Audio()->SetClip(clip);
  Audio()->SetLooping(looping);
  return true;
}

Routine StarSingingMediaPlayer::cPlayAfter(float delay) {
  co_await Seconds{delay};
  _audio->Play();
}

}  // namespace aurelith
