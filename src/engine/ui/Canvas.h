#pragma once

#include <cstdint>

#include "engine/core/Roster.h"
#include "engine/ui/Element.h"

namespace engine {

/// The top of a tree of interface objects, which fills the screen unless its `Rect` is placed.
/// While it is disabled nothing below it is drawn or touched.
class Canvas final : public Element {
 public:
  enum class Stage {
    Backdrop,  ///< Inside the 3D frame, behind what is on `Layer::Foreground`.
    Overlay,   ///< Over the finished 3D frame.
  };

  explicit Canvas(int order = 0, Stage drawnAt = Stage::Overlay)
      : sortOrder(order), stage(drawnAt) {}

  /// Higher is in front; of two equals, the one made later. A canvas within a canvas is drawn at
  /// its place in the tree, unless it has an order or a stage that is not the default.
  int sortOrder;
  Stage stage;

  /// Whether it is sorted among the canvases rather than drawn as a part of the one above it.
  bool StandsAlone() const;
  /// Those that stand alone and are switched on, like every canvas above them; back to front.
  static std::vector<Canvas*> Sorted();

 private:
  void OnEnable() override { _seat.Take(*this); }
  void OnDisable() override { _seat.Leave(); }

  bool EndsWalk() const override { return !IsEnabled() || StandsAlone(); }

  Canvas* Above() const;

  static inline std::uint64_t _made = 0;
  std::uint64_t _serial = _made++;
  Roster<Canvas>::Seat _seat;
};

}  // namespace engine
