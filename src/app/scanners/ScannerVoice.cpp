/*
 * Plays the guide's lines through the voice player, choosing among several takes by one random
 * draw.
 */
#include "app/scanners/ScannerVoice.h"

#include "app/Engine.h"
#include "app/playback/VoiceAudioManager.h"
#include "engine/core/Random.h"

namespace aurelith::ScannerVoice {

void Say(const char* clip) { VoiceAudioManager::PlayAudio(clip, 0); }

// The limits are cumulative: with `kComplete`, a draw of 0.45 passes 0.4 and takes the second
// clip, which therefore has a 10 percent chance. The last take needs no limit; `takes` must not be
// empty.
void SayOneOf(std::span<const Take> takes) {
  const float draw = Random::Float(0, 1);
  while (takes.size() > 1 && draw >= takes.front().below) takes = takes.subspan(1);
  Say(takes.front().clip);
}

}  // namespace aurelith::ScannerVoice
