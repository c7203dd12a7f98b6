/*
 * Runs delayed calls and routines from two lists. Finished entries are only marked while a list is
 * walked, a call by an empty owner and a routine by no longer being alive, and are erased
 * afterwards, so the indices hold.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  const auto run = std::make_shared<RoutineRun>(owner, std::move(routine));
  _routines.push_back(run);
  // Listed before its first step, so routines started within that step come after it.
  run->Step();
  return RoutineHandle(run);
}

void Scheduler::Schedule(DelayedCall call) { _calls.push_back(std::move(call)); }

void Scheduler::Cancel(const Component& owner, std::string_view name) {
  for (DelayedCall& call : _calls) {
    if (call.owner.Get() == &owner && call.name == name) call.owner = nullptr;
  }
}

// Both loops go by index and stop at the count they began with: what runs may add to the lists.

void Scheduler::RunDelayedCalls() {
  for (std::size_t i = 0, count = _calls.size(); i < count; ++i) {
    DelayedCall& call = _calls[i];
    if (!call.owner || Time::Now() < call.dueTime) continue;
    const Object* context = &call.owner->Owner();
    if (call.interval) {
      // Counts from the due time, so lateness doesn't add up: due at 3 with interval 1, run at
      // 3.2, next due at 4.
      call.dueTime += *call.interval;
    } else {
      call.owner = nullptr;
    }
    // Runs a copy, since the action may schedule another call and so move the list's elements.
    Guarded(std::function(call.action), context);
  }
  std::erase_if(_calls, [](const DelayedCall& call) { return !call.owner; });
}

void Scheduler::RunRoutines(RoutineRun::Moment moment) {
  for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
    RoutineRun& run = *_routines[i];
    if (run.IsDue(moment) && run.IsAlive()) run.Step();
  }
  std::erase_if(_routines, [](const auto& run) { return !run->IsAlive(); });
}

}  // namespace engine
