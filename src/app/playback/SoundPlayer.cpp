/*
 * Holds the fade and the stop that the app's sound players share.
 */
#include "app/playback/SoundPlayer.h"

#include "engine/tween/Tween.h"

namespace aurelith {

TweenHandle FadeOut(AudioPlayer& player, Action then) {
  constexpr float kFadeTime = 0.3f;
  return Tween::Volume(player, 0, {.duration = kFadeTime, .onComplete = std::move(then)});
}

void StopAndFree(AudioPlayer& player) {
  if (!player.Clip()) return;
  player.Stop();
  // The data is freed only after the player has stopped.
  player.Clip()->FreeData();
}

}  // namespace aurelith
