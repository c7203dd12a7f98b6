/*
 * Covers of the same canvas find each other through a roster, so the canvas comes back on only
 * when the last one has left.
 */
#include "app/widgets/CanvasCover.h"

#include "engine/ui/Canvas.h"

namespace aurelith {

void CanvasCover::OnEnable() {
  _seat.Take(*this);
  _covered->SetEnabled(false);
}

void CanvasCover::OnDisable() {
  _seat.Leave();
  for (const CanvasCover* other : Roster<CanvasCover>::All()) {
    if (other->_covered == _covered) return;
  }
  _covered->SetEnabled(true);
}

}  // namespace aurelith
