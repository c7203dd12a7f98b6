#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace aurelith {

/// Keeps clips on an object. It carries the settings only.
class AudioBytes : public engine::Component {
 public:
  engine::SharedClip _clip;
  std::vector<engine::SharedClip> _clips;
};

}  // namespace aurelith
