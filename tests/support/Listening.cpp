/*
 * Measures what is heard: which clips play, how loud a recording gets and how abruptly its wave
 * turns. AddSoundPlayers puts the players that such tests need on one object, and AddWithAudio
 * gives each of its four an AudioPlayer of its own.
 */
#include "support/Listening.h"

#include <algorithm>
#include <cmath>

#include "app/playback/AudioStreamingUtil.h"
#include "app/playback/MainMediaPlayer.h"
#include "app/playback/StarSingingMediaPlayer.h"
#include "app/playback/UIAudioManager.h"
#include "app/playback/VoiceAudioManager.h"
#include "engine/core/World.h"

namespace test {

using namespace engine;

namespace {

template <class Player>
void AddWithAudio(Object& object) {
  // The right side of an assignment runs first, so the AudioPlayer is on the object before the
  // Player that uses it.
  object.Add<Player>()._audio = object.Add<AudioPlayer>();
}

}  // namespace

std::vector<std::string> PlayingClips() {
  std::vector<std::string> names;
  for (const AudioPlayer* player : World::Current().Root().GetAllBelow<AudioPlayer>()) {
    if (player->IsPlaying()) names.push_back(player->Clip()->Name());
  }
  std::sort(names.begin(), names.end());
  return names;
}

void AddSoundPlayers() {
  Object& sound = Object::Create("Sound");
  sound.Add<aurelith::AudioStreamingUtil>();
  AddWithAudio<aurelith::VoiceAudioManager>(sound);
  AddWithAudio<aurelith::MainMediaPlayer>(sound);
  AddWithAudio<aurelith::StarSingingMediaPlayer>(sound);
  AddWithAudio<aurelith::UIAudioManager>(sound);
}

float Peak(Recording frames) {
  float peak = 0;
  for (const StereoFrame& frame : frames) {
    peak = std::max({peak, std::abs(frame.left), std::abs(frame.right)});
  }
  return peak;
}

float SharpestBend(Recording frames) {
  float bend = 0;
  // The bend is the second difference of three samples: 0, 0.1, 0.2 gives 0, while 0, 0.5, 0 gives
  // 1. Fewer than three frames give 0.
  for (std::size_t i = 2; i < frames.size(); ++i) {
    for (const auto side : {&StereoFrame::left, &StereoFrame::right}) {
      bend =
          std::max(bend, std::abs(frames[i].*side - 2 * frames[i - 1].*side + frames[i - 2].*side));
    }
  }
  return bend;
}

}  // namespace test
