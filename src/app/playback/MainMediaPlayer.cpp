/*
 * Starts a frequency by cutting off the old one, and stops it by fading.
 */
#include "app/playback/MainMediaPlayer.h"

#include "app/playback/AudioStreamingUtil.h"
#include "app/playback/MediaPlayerManager.h"

namespace aurelith {

void MainMediaPlayer::PlayAudio(const std::optional<std::string>& fileName, bool looping,
                                float delay, float volume) {
  if (!Audio()) return;
  // This also cancels a stop fade, which would otherwise work against the volume set below. It
  // precedes the name check, so a call without a name still silences the player.
  Instance().OnStop();
  if (!fileName) return;
  AudioStreamingUtil::LoadAudioClip(*fileName, *Audio(), delay);
  Audio()->SetVolume(volume);
  Audio()->SetLooping(looping);
}

void MainMediaPlayer::StopPlaying() {
  StartStopFade();
  if (MediaPlayerManager::Exists()) MediaPlayerManager::ClearWaitToPlay();
}

Routine MainMediaPlayer::cPlayAudioDelayed(float delay) {
  co_await Seconds{delay};
  _audio->Play();
}

}  // namespace aurelith
