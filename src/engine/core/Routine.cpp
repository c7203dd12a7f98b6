/*
 * Links each `co_await` to the run that drives the coroutine, reached through the promise, where
 * `Enter` must have put it before the first resume.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineRun.h"
#include "engine/core/Time.h"

namespace engine {

void Routine::await_suspend(Handle caller) const { caller.promise().run->Enter(_handle); }

void Routine::await_resume() const {
  // An exception that ended the inner routine goes on in the one that awaited it.
  if (_handle.promise().fault) std::rethrow_exception(_handle.promise().fault);
}

void Seconds::await_suspend(Routine::Handle routine) const {
  routine.promise().run->WaitSeconds(_seconds);
}

void EndOfFrame::await_suspend(Routine::Handle routine) const {
  routine.promise().run->WaitForEndOfFrame();
}

Routine Until(std::function<bool()> condition) {
  while (!condition()) co_await NextFrame{};
}

Routine EachFrameFor(float seconds, std::function<void(float)> step) {
  const double start = Time::Now();
  while (Time::Now() < start + seconds) {
    // With 2 seconds, a frame 0.5 after the start passes 0.25.
    step(static_cast<float>((Time::Now() - start) / seconds));
    co_await NextFrame{};
  }
}

bool RoutineHandle::IsRunning() const {
  const auto run = _run.lock();
  return run && run->IsAlive();
}

void RoutineHandle::Stop() const {
  if (const auto run = _run.lock()) run->Stop();
}

}  // namespace engine
