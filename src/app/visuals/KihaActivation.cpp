/*
 * Waits before each trigger, so the first comes 3.33 seconds after enabling and a round takes
 * about 13.3 seconds.
 */
#include "app/visuals/KihaActivation.h"

#include <array>

namespace aurelith {

namespace {

constexpr std::array kTriggers{"FlyRight", "FlyIdle", "FlyLeft", "FlyIdle"};
constexpr float kStateTime = 3.33f;

}  // namespace

Routine KihaActivation::cFly() {
  while (true) {
    for (const char* trigger : kTriggers) {
      co_await Seconds{kStateTime};
      animator->SetTrigger(trigger);
    }
  }
}

}  // namespace aurelith
