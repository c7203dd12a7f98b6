/*
 * Runs one routine per entry; each keeps its own copy of the entry while it waits.
 */
#include "app/visuals/EnableDisableTiming.h"

namespace aurelith {

void EnableDisableTiming::OnEnable() {
  for (const auto& entry : _timingObjects) StartRoutine(cEnableDisable(entry));
}

Routine EnableDisableTiming::cEnableDisable(EnableDisableTimingObj entry) {
  co_await Seconds{entry.delay};
  entry.go->SetShown(entry.state);
}

}  // namespace aurelith
