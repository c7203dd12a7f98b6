#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/RoutineRun.h"
#include "engine/core/Service.h"

namespace engine {

/// Runs the routines and delayed calls of all components, each in the order they were started.
class Scheduler : public Service<Scheduler> {
 public:
  struct DelayedCall {
    Ref<Component> owner;
    std::string name;
    double dueTime = 0;
    std::optional<float> interval;
    std::function<void()> action;
  };

  RoutineHandle Start(Component& owner, Routine routine);
  void Schedule(DelayedCall call);
  void Cancel(const Component& owner, std::string_view name);

  void RunDelayedCalls();
  void RunRoutines(RoutineRun::Moment moment);

  /// Routines and delayed calls that have not been cleared away yet.
  std::size_t PendingCount() const { return _routines.size() + _calls.size(); }

 private:
  std::vector<std::shared_ptr<RoutineRun>> _routines;
  std::vector<DelayedCall> _calls;
};

}  // namespace engine
