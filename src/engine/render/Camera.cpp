/*
 * Combines the settings with the object's pose into a `View`, which does the projecting; the
 * screen conversions make a new one for the current screen size at each call.
 */
#include "engine/render/Camera.h"

#include "engine/core/Object.h"
#include "engine/core/Screen.h"

namespace engine {

View Camera::ViewFor(Vec2 size) const {
  // The smaller focal length sees more, so both angles fit. At 1000 by 2000 pixels, 36 and 60
  // degrees give 1539 and 1732, and the width decides.
  const Vec2 focal =
      size * 0.5f / glm::tan(glm::radians(Vec2{minHorizontalView, fieldOfView}) * 0.5f);
  return {Owner().Position(),         Owner().Rotation(), size,
          glm::min(focal.x, focal.y), nearClip,           farClip};
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
  return ViewFor(Screen::Size()).ScreenPointToRay(pixel);
}

Vec3 Camera::WorldToScreen(const Vec3& world) const {
  return ViewFor(Screen::Size()).WorldToScreen(world);
}

}  // namespace engine
