/*
 * Reports its object's position as its bounds and hands the batcher one flare there while
 * brightness is positive.
 */
#include "engine/render/LensFlare.h"

#include "engine/core/Object.h"
#include "engine/render/Batcher.h"

namespace engine {

Sphere LensFlare::Bounds() const { return {Owner().Position()}; }

void LensFlare::Draw(Batcher& batcher) const {
  if (brightness > 0) batcher.AddFlare({Bounds().centre, color, brightness});
}

}  // namespace engine
