/*
 * Plays a click on the one shared player at a fixed volume, ignoring null clips.
 */
#include "app/playback/UIAudioManager.h"

namespace aurelith {

void UIAudioManager::PlayAudio(const SharedClip& clip) {
  constexpr float kClickVolume = 0.4f;
  if (!Audio() || !clip) return;
  Audio()->SetClip(clip);
  Audio()->SetVolume(kClickVolume);
  Audio()->Play();
}

}  // namespace aurelith
