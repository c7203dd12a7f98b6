#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Field.h"

namespace engine {

/// Raises an event some time after each enabling. It is how a scene file calls an operation
/// without a touch.
class Timer final : public Component {
 public:
  float delay = 0;     ///< Seconds before the first time.
  float interval = 0;  ///< Seconds between later times; 0 for none.
  Event<> elapsed;

  static constexpr auto Fields() {
    return std::tuple{Field{"delay", &Timer::delay}, Field{"interval", &Timer::interval},
                      Field{"elapsed", &Timer::elapsed}};
  }

 private:
  void OnEnable() override { StartRoutine(cRun()); }
  void OnDisable() override { StopAllRoutines(); }

  Routine cRun() {
    co_await Seconds{delay};
    elapsed.Raise();
    while (interval > 0) {
      co_await Seconds{interval};
      elapsed.Raise();
    }
  }
};

}  // namespace engine
