/*
 * Looks up the object's `Rect` when none is held yet, and keeps it.
 */
#include "engine/ui/Element.h"

namespace engine {

Rect& Element::Area() const {
  if (!_area) _area = Rect::Of(Owner());
  return *_area;
}

}  // namespace engine
