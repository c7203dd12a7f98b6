#pragma once

#include "app/Engine.h"
#include "app/playback/SoundPlayer.h"

namespace aurelith {

/// Plays the interface clicks. Each cuts off the one before.
class UIAudioManager : public SoundPlayer<UIAudioManager> {
 public:
  static void PlayAudio(const SharedClip& clip);
};

}  // namespace aurelith
