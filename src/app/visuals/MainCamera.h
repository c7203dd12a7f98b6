#pragma once

#include <stdexcept>

#include "app/Engine.h"
#include "engine/render/Camera.h"

namespace aurelith {

/// The object of the main camera. Throws when no camera is live.
inline Object& MainCameraObject() {
  if (const Camera* camera = Camera::Main()) return camera->Owner();
  throw std::logic_error("there is no main camera");
}

}  // namespace aurelith
