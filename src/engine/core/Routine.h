#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

class RoutineRun;

/// A timed routine: a coroutine that waits with `co_await` for `Seconds`, `NextFrame`,
/// `EndOfFrame`, `Until`, a request or another routine. `Component::StartRoutine` runs it.
///
/// A routine outlives the call that made it, so it takes its arguments by value. The exception is
/// its subject (`this`, or a first argument that is an object or component): the routine ends
/// when that is destroyed.
///
/// A lambda written inside a `co_await` expression must capture by reference only; GCC 12 destroys
/// other captures twice.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    promise_type() = default;
    template <class First, class... Rest>
    promise_type(First& first, Rest&...) {
      if constexpr (std::derived_from<std::remove_cvref_t<First>, Tracked>) {
        subject = static_cast<const Tracked&>(first);
      }
    }

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { fault = std::current_exception(); }

    RoutineRun* run = nullptr;
    std::optional<Ref<const Tracked>> subject;
    std::exception_ptr fault;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (_handle) _handle.destroy();
  }

  // Awaiting a routine runs its first step at once and goes on in the step in which it ends.
  bool await_ready() const { return false; }
  void await_suspend(Handle caller) const;
  void await_resume() const;

 private:
  friend class RoutineRun;
  explicit Routine(Handle handle) : _handle(handle) {}

  Handle _handle;
};

/// Waits that long, and at least until the next frame.
struct Seconds : std::suspend_always {
  explicit Seconds(double seconds) : _seconds(seconds) {}
  void await_suspend(Routine::Handle routine) const;

 private:
  double _seconds;
};

struct NextFrame : Seconds {
  NextFrame() : Seconds(0) {}
};

/// Waits until this frame has been drawn.
struct EndOfFrame : std::suspend_always {
  void await_suspend(Routine::Handle routine) const;
};

/// Tests `condition` at once and then every frame, and ends when it holds.
Routine Until(std::function<bool()> condition);

/// Calls `step` at once and then every frame until `seconds` have passed, with the share of them
/// that has: from 0 up to, but never reaching, 1.
Routine EachFrameFor(float seconds, std::function<void(float)> step);

/// Refers to a started routine without keeping it alive.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

  bool IsRunning() const;

  /// A routine that stops itself still runs on to its next wait.
  void Stop() const;

 private:
  std::weak_ptr<RoutineRun> _run;
};

}  // namespace engine
