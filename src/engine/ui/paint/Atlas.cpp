/*
 * Packs small coverage pictures into one square texture, side by side on shelves stacked from y =
 * 0. `Add` finds or opens a shelf, writes the picture with its margin and returns where it belongs
 * and where it lies in the texture.
 */
#include "engine/ui/paint/Atlas.h"

#include <algorithm>
#include <utility>

#include "engine/render/Texture.h"

namespace engine {
namespace {

/// Shelves come in multiples of this height, so that stamps of nearly one height share them.
constexpr int kShelfStep = 8;
/// Clear texels around each stamp, so that filtering never reaches a neighbour.
constexpr int kMargin = 1;

}  // namespace

void Atlas::Clear() {
  _stamps.clear();
  _shelves.clear();
  _full = false;
  // A sheet that already has the large side is kept for reuse; a smaller one is dropped, and `Add`
  // makes the new one.
  if (std::exchange(_side, kLargeSide) != kLargeSide) _sheet.reset();
}

Atlas::Shelf* Atlas::ShelfFor(glm::ivec2 size) {
  // Rounds up to a whole step: 17 becomes 24, and 16 stays 16.
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : _shelves) {
    if (shelf.height == height && shelf.used + size.x <= _side) return &shelf;
  }
  const int bottom = _shelves.empty() ? 0 : _shelves.back().bottom + _shelves.back().height;
  if (bottom + height > _side || size.x > _side) return nullptr;
  return &_shelves.emplace_back(Shelf{bottom, height, 0});
}

Atlas::Stamp Atlas::Add(Coverage coverage) {
  if (coverage.values.empty()) return {};
  const glm::ivec2 size = coverage.size + 2 * kMargin;
  Shelf* shelf = ShelfFor(size);
  if (!shelf) {
    _full = true;
    return {};
  }

  const glm::ivec2 place{std::exchange(shelf->used, shelf->used + size.x), shelf->bottom};
  Picture patch = Picture::Blank(size.x, size.y, 1);
  for (int y = 0; y < coverage.size.y; ++y) {
    std::copy_n(&coverage.At(0, y), coverage.size.x,
                &patch.pixels[patch.Offset(kMargin, kMargin + y)]);
  }
  if (!_sheet) _sheet = std::make_shared<Texture>(Picture::Blank(_side, _side, 1));
  _sheet->Write(place.x, place.y, patch);

  // The margin is part of the stamp, so the corner moves out by as much to keep the picture in
  // place.
  const glm::ivec2 corner = coverage.corner - kMargin;
  const auto side = static_cast<float>(_side);
  return {{corner, corner + size}, {Vec2{place} / side, Vec2{place + size} / side}};
}

}  // namespace engine
