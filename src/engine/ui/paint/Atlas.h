#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/ui/Box.h"
#include "engine/ui/paint/Coverage.h"

namespace engine {

class Texture;

/// Keeps rasterised glyphs and icons on one sheet. Once that is full it takes no more, until it is
/// cleared. A small sheet serves a small screen; the first clearing exchanges it for a large one.
class Atlas {
 public:
  struct Stamp {
    Box pixels;  ///< From the origin of the glyph or icon; empty when there is nothing to draw.
    Box onSheet;
  };

  /// The stamp kept under `key`, which `rasterise` gives the `Coverage` of the first time.
  template <class Rasterise>
  const Stamp& Get(std::uint64_t key, Rasterise rasterise) {
    const auto known = _stamps.find(key);
    return known != _stamps.end() ? known->second : _stamps[key] = Add(rasterise());
  }

  bool IsFull() const { return _full; }
  void Clear();

  /// Null until the first stamp is made.
  const std::shared_ptr<Texture>& Sheet() const { return _sheet; }

 private:
  static constexpr int kSmallSide = 1024;
  static constexpr int kLargeSide = 2048;

  struct Shelf {
    int bottom;
    int height;
    int used;
  };

  Stamp Add(Coverage coverage);
  Shelf* ShelfFor(glm::ivec2 size);

  std::shared_ptr<Texture> _sheet;
  std::unordered_map<std::uint64_t, Stamp> _stamps;
  std::vector<Shelf> _shelves;
  int _side = kSmallSide;
  bool _full = false;
};

}  // namespace engine
