/*
 * Keeps a fixed pool of looping players and uses it as a stack. _numPyramidsPlaying is both the
 * number of hums asked for and the index of the next player, and it may run past the pool. Starts
 * and stops have to come in pairs, or the count drifts away from the beams.
 */
#include "app/pyramids/PyramidAudioPlayer.h"

#include "app/playback/AudioStreamingUtil.h"
#include "app/playback/SoundPlayer.h"
#include "engine/tween/Tween.h"

namespace aurelith {

void PyramidAudioPlayer::OnCreate() {
  for (int i = 0; i < _maxPyramidsPlaying; ++i) {
    auto& player = Owner().AddChild(fmt::format("pyramid_{}", i)).Add<AudioPlayer>();
    player.SetLooping(true);
    player.group = _pyramidMixerGroup;
    _pyramids.push_back({player});
  }
}

void PyramidAudioPlayer::PlayPyramidSound() {
  PyramidAudioPlayer& self = Instance();
  const int index = self._numPyramidsPlaying++;
  if (index >= self._maxPyramidsPlaying) return;
  const Source& source = self._pyramids[index];
  // An earlier StopPlaying may still be fading this player, and its end must not silence the new
  // hum.
  source.fade.Stop();
  AudioStreamingUtil::LoadAudioClip(self._pyramidSound + AudioStreamingUtil::kClipExtension,
                                    *source.player, 0);
  source.player->SetVolume(1);
}

void PyramidAudioPlayer::StopPlaying() {
  PyramidAudioPlayer& self = Instance();
  if (self._numPyramidsPlaying == 0) return;
  const int index = --self._numPyramidsPlaying;
  // With a pool of one and two beams, the first stop gets index 1 and changes the count alone; the
  // second gets index 0 and starts the fade.
  if (index >= self._maxPyramidsPlaying) return;
  Source& source = self._pyramids[index];
  source.fade = FadeOut(*source.player, Bind(self, &PyramidAudioPlayer::OnStop, index));
}

void PyramidAudioPlayer::StopAllPlaying() {
  while (Instance()._numPyramidsPlaying > 0) StopPlaying();
}

void PyramidAudioPlayer::TweenVolume(float volume) {
  static const TweenOptions kFade{.duration = 0.3f};
  PyramidAudioPlayer& self = Instance();
  Source& first = self._pyramids.front();
  // Replacing the fade of a sound that is stopping would leave it humming with no pyramid.
  if (self._numPyramidsPlaying == 0 && first.player->IsPlaying()) return;
  first.fade = Tween::Volume(*first.player, volume, kFade);
}

void PyramidAudioPlayer::OnStop(int index) {
  AudioPlayer& player = *_pyramids[index].player;
  if (index == 0) {
    StopAndFree(player);
  } else {
    player.Stop();
  }
}

}  // namespace aurelith
