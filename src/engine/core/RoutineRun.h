#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;

/// A started routine, with the routines that it is waiting in and what the innermost waits for.
class RoutineRun {
 public:
  enum class Moment { AfterUpdate, EndOfFrame };

  RoutineRun(Component& owner, Routine routine);

  bool IsAlive() const;
  bool IsDue(Moment moment) const;
  void Stop() { _stopped = true; }

  /// Runs on to the next wait.
  void Step();

  void Enter(Routine::Handle inner);
  void WaitSeconds(double seconds);
  void WaitForEndOfFrame();

 private:
  Ref<Component> _owner;
  unsigned _generation;
  Routine _routine;
  std::vector<Routine::Handle> _stack;
  bool _stopped = false;

  bool _waiting = false;
  Moment _moment = Moment::AfterUpdate;
  double _wakeTime = 0;
  std::uint64_t _waitFrame = 0;
};

}  // namespace engine
