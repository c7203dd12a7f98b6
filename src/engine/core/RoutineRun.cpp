/*
 * Holds a started routine and those it awaits as a stack and resumes the innermost until something
 * waits. The awaitables call back in to push a routine or record a wait, which `IsDue` then tests.
 */
#include "engine/core/RoutineRun.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

RoutineRun::RoutineRun(Component& owner, Routine routine)
    : _owner(owner), _generation(owner._routineGeneration), _routine(std::move(routine)) {
  Enter(_routine._handle);
}

bool RoutineRun::IsAlive() const {
  // The generation was copied at the start, so a change of the owner's number ends its earlier
  // routines.
  if (_stopped || !_owner || _owner->_routineGeneration != _generation) return false;
  return std::all_of(_stack.begin(), _stack.end(), [](Routine::Handle routine) {
    const auto& subject = routine.promise().subject;
    return !subject || *subject;
  });
}

bool RoutineRun::IsDue(Moment moment) const {
  if (moment != _moment) return false;
  // The frame test makes even a wait of 0 seconds last until the next frame.
  return moment == Moment::EndOfFrame || (Time::Frame() > _waitFrame && Time::Now() >= _wakeTime);
}

void RoutineRun::Step() {
  const Object* context = &_owner->Owner();
  _waiting = false;
  while (!_waiting && IsAlive()) {
    const Routine::Handle innermost = _stack.back();
    innermost.resume();
    if (!innermost.done()) continue;
    _stack.pop_back();
    if (!_stack.empty()) continue;
    // Ends the loop, which would otherwise read the top of an empty stack.
    Stop();
    Guarded([this] { _routine.await_resume(); }, context);
  }
}

void RoutineRun::Enter(Routine::Handle inner) {
  inner.promise().run = this;
  _stack.push_back(inner);
}

void RoutineRun::WaitSeconds(double seconds) {
  _waiting = true;
  _moment = Moment::AfterUpdate;
  _wakeTime = Time::Now() + seconds;
  _waitFrame = Time::Frame();
}

void RoutineRun::WaitForEndOfFrame() {
  _waiting = true;
  _moment = Moment::EndOfFrame;
}

}  // namespace engine
