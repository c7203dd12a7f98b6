#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Field.h"

namespace aurelith {

/// Notes a voice line and its chance on an object. It carries the settings only.
class RandomVoiceClipPlayer : public engine::Component {
 public:
  std::string _clipName;
  float _randomChance = 0;

  static constexpr auto Fields() {
    return std::tuple{engine::Field{"_clipName", &RandomVoiceClipPlayer::_clipName},
                      engine::Field{"_randomChance", &RandomVoiceClipPlayer::_randomChance}};
  }

  /// Plays nothing.
  void PlayRandomly() {}
};

}  // namespace aurelith
