/*
 * Finds the canvas above a canvas, and from that the list of those drawn on their own, built anew
 * from the roster on each call.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <tuple>

namespace engine {

Canvas* Canvas::Above() const {
  const Object* parent = Owner().Parent();
  return parent ? parent->GetAbove<Canvas>() : nullptr;
}

bool Canvas::StandsAlone() const { return sortOrder != 0 || stage != Stage::Overlay || !Above(); }

std::vector<Canvas*> Canvas::Sorted() {
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : Roster<Canvas>::All()) {
    // Climbs from the canvas itself; `off` ends as null only if the whole chain is enabled.
    const Canvas* off = canvas;
    while (off && off->IsEnabled()) off = off->Above();
    if (!off && canvas->StandsAlone()) canvases.push_back(canvas);
  }
  // Serials differ, so no two canvases tie and the order is the same on each call.
  std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    return std::tie(a->stage, a->sortOrder, a->_serial) <
           std::tie(b->stage, b->sortOrder, b->_serial);
  });
  return canvases;
}

}  // namespace engine
