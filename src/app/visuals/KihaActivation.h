#pragma once

#include "app/Engine.h"
#include "engine/tween/Animator.h"

namespace aurelith {

/// Leads a figure through its flying states for ever: "FlyRight", "FlyIdle", "FlyLeft", "FlyIdle".
/// The round starts again when the figure comes back from being hidden.
class KihaActivation : public Component {
 public:
  Ref<Animator> animator;

  static constexpr auto Fields() {
    return std::tuple{Field{"animator", &KihaActivation::animator}};
  }

 private:
  void OnEnable() override { StartRoutine(cFly()); }
  void OnDisable() override { StopAllRoutines(); }

  Routine cFly();
};

}  // namespace aurelith
