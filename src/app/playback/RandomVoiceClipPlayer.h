#pragma once

#include <string>

#include "app/Engine.h"

namespace aurelith {

/// Notes a voice line and its chance on an object. It carries the settings only.
class RandomVoiceClipPlayer : public Component {
 public:
  std::string _clipName;
  float _randomChance = 0;

  static constexpr auto Fields() {
    return std::tuple{Field{"_clipName", &RandomVoiceClipPlayer::_clipName},
                      Field{"_randomChance", &RandomVoiceClipPlayer::_randomChance}};
  }

  /// Plays nothing.
  void PlayRandomly() {}
};

}  // namespace aurelith
