/*
 * Draws a random clip and passes it on, songs to StarSingingMediaPlayer and clicks to
 * UIAudioManager. An empty list yields a null clip, which both players ignore.
 */
#include "app/playback/StarSinging.h"

#include "app/playback/StarSingingMediaPlayer.h"
#include "app/playback/UIAudioManager.h"
#include "engine/core/Random.h"

namespace aurelith {

namespace {

SharedClip PickOne(const std::vector<SharedClip>& clips) {
  if (clips.empty()) return nullptr;
  // Three clips give Int(0, 3), so the upper bound has to be exclusive: index 3 would lie past the
  // end.
  return clips[static_cast<std::size_t>(Random::Int(0, static_cast<int>(clips.size())))];
}

}  // namespace

void StarSinging::PlayRandomStarSong() {
  if (!Exists()) return;
  StarSingingMediaPlayer::PlayAudio(PickOne(Instance()._starSinging), /*looping=*/false);
}

void StarSinging::PlayRandomOpenButton() {
  if (Exists()) Instance().ButtonConfirm();
}

void StarSinging::PlayRandomCloseButton() {
  if (Exists()) Instance().ButtonBack();
}

void StarSinging::ButtonConfirm() { UIAudioManager::PlayAudio(PickOne(_buttonConfirm)); }

void StarSinging::ButtonBack() { UIAudioManager::PlayAudio(PickOne(_buttonBack)); }

}  // namespace aurelith
