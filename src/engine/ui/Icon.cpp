/*
 * Draws the shape centred in its rectangle, taking the shorter side when `size` is not positive.
 */
#include "engine/ui/Icon.h"

#include "engine/ui/paint/Painter.h"

namespace engine {

void Icon::Draw(Painter& painter) {
  const Vec2 room = painter.Size();
  painter.DrawIcon(shape, room / 2.0f, size > 0 ? size : glm::min(room.x, room.y), color);
}

}  // namespace engine
