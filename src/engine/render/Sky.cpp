/*
 * Keeps the current sky in `Graphics`, where setting null stores a fresh default recipe instead.
 */
#include "engine/render/Sky.h"

#include "engine/render/Graphics.h"

namespace engine {

std::shared_ptr<const Sky> Sky::Current() { return Graphics::Current()._sky; }

void Sky::SetCurrent(std::shared_ptr<const Sky> sky) {
  Graphics::Current()._sky = sky ? std::move(sky) : std::make_shared<Sky>();
}

}  // namespace engine
