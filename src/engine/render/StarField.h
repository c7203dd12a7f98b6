#pragma once

#include <vector>

#include "engine/render/Projector.h"
#include "engine/render/Sky.h"

namespace engine {

/// The stars of every sky, as round sprites that are sharp at any resolution.
class StarField {
 public:
  StarField();

  /// Those in view from the origin, as they twinkle at `time` seconds. Valid until the next call.
  const Batch& LayOut(const Sky& sky, const View& view, float time);

 private:
  struct Star {
    Vec3 direction;
    /// In interface units.
    float diameter;
    /// Of its twinkling, in radians a second.
    float beat;
    Color color;
  };

  std::vector<Star> _stars;
  Projector _projector;
  Batch _batch;
};

}  // namespace engine
