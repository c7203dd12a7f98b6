#include "engine/render/LensFlare.h"

#include "engine/core/Object.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"

namespace engine {

Sphere LensFlare::Bounds() const {
  const Camera* camera = Camera::Main();
  if (!directional || !camera) return {Owner().Position()};
  return {camera->Owner().Position() - Owner().Forward() * (camera->farClip / 2)};
}

void LensFlare::Draw(Batcher& batcher) const {
  if (brightness > 0) batcher.AddFlare({Bounds().centre, color, brightness});
}

}  // namespace engine
