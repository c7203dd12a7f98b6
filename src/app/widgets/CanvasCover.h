#pragma once

#include "app/Engine.h"
#include "engine/core/Roster.h"

namespace engine {
class Canvas;
}

namespace aurelith {

/// For a screen that takes over the view: another canvas is off for as long as any cover of it is
/// shown.
class CanvasCover : public Component {
 public:
  explicit CanvasCover(Ref<Canvas> covered) : _covered(std::move(covered)) {}

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<Canvas> _covered;
  Roster<CanvasCover>::Seat _seat;
};

}  // namespace aurelith
