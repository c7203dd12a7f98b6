#pragma once

#include "app/Engine.h"
#include "app/playback/MediaPlayerManager.h"

namespace aurelith {

/// Sits on the begin control of a scene whose activation is tagged "WaitToPlayFrequency".
class ActivationBeginFrequency : public Component {
 public:
  static constexpr auto Fields() { return std::tuple{}; }

  void PlayFrequency() { MediaPlayerManager::StopVoicePlayFrequency(); }
};

}  // namespace aurelith
