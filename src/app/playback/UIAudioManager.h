#pragma once

#include "app/playback/SoundPlayer.h"

namespace aurelith {

/// Plays the interface clicks. Each cuts off the one before.
class UIAudioManager : public SoundPlayer<UIAudioManager> {
 public:
  static void PlayAudio(const engine::SharedClip& clip);
};

}  // namespace aurelith
