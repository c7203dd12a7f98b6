#pragma once

#include <vector>

#include "app/Engine.h"
#include "engine/audio/AudioClip.h"

namespace aurelith {

/// Keeps clips on an object. It carries the settings only.
class AudioBytes : public Component {
 public:
  SharedClip _clip;
  std::vector<SharedClip> _clips;
};

}  // namespace aurelith
