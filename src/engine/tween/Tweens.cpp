/*
 * Keeps a list of runs and takes each through its delay, its beginning and its passes. `Start`
 * adds a run and begins it at once if it has no delay; `Update` begins the rest when they are due,
 * and advances them. An empty target marks a run as over, however it ended, and only the end of
 * `Update` removes it, so callbacks can stop tweens without shifting the list.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

struct TweenRun {
  Ref<const Tracked> target;  ///< Empty once the tween is over.
  TweenProperty property;
  TweenOptions options;
  double startTime;
  std::function<Tweens::Step()> begin;
  Tweens::Step step;  ///< Empty during the delay.

  void Stop() { target = nullptr; }
};

namespace {

void Advance(TweenRun& run) {
  const TweenOptions& options = run.options;
  const bool takesTime = options.duration > 0;
  const double passes = takesTime ? (Time::Now() - run.startTime) / options.duration : 1;

  // Without a duration even a looping tween applies its end value once and completes.
  if (!takesTime || (options.loop == Loop::None && passes >= 1)) {
    run.step(options.ease.Evaluate(1), 0);
    // The step may have stopped its own tween, and then the completion must not run.
    if (!run.target) return;
    // Over before the callback, so a handle asked in there says that it is not running.
    run.Stop();
    options.onComplete();
    return;
  }
  // The remainder keeps the number within `int`, beyond which the conversion is undefined. With a
  // duration of 2, 3.5 seconds are 1.75 passes: pass 1 at 0.75, or at 0.25 when it runs backwards.
  const int pass = static_cast<int>(std::fmod(passes, std::numeric_limits<int>::max()));
  const auto progress = static_cast<float>(passes - std::floor(passes));
  const bool backwards = options.loop == Loop::PingPong && pass % 2 == 1;
  run.step(options.ease.Evaluate(backwards ? 1 - progress : progress), pass);
}

}  // namespace

bool TweenHandle::IsRunning() const {
  const auto run = _run.lock();
  return run && run->target;
}

void TweenHandle::Stop() const {
  if (const auto run = _run.lock()) run->Stop();
}

TweenHandle Tweens::Start(const Tracked& target, TweenProperty property, TweenOptions options,
                          std::function<Step()> begin) {
  const float delay = std::max(0.0f, options.delay);
  const auto run = std::make_shared<TweenRun>(
      TweenRun{target, property, std::move(options), Time::Now() + delay, std::move(begin)});
  _runs.push_back(run);
  // `onStart` thus runs before the caller has the handle; the first step waits for `Update`.
  if (delay == 0 && run->target) Begin(*run);
  return TweenHandle(run);
}

void Tweens::Begin(TweenRun& run) {
  if (run.property != TweenProperty::None) {
    for (const auto& other : _runs) {
      // A step marks a run that has begun. This passes over tweens still in their delay and the
      // run itself, whose step is set only after the loop.
      if (other->property == run.property && other->step && other->target == run.target) {
        other->Stop();
      }
    }
  }
  run.step = run.begin();
  run.options.onStart();
}

void Tweens::Update() {
  // By index: steps and completions may start more tweens, which first move in the next frame.
  for (std::size_t i = 0, count = _runs.size(); i < count; ++i) {
    // The run has its own allocation, so this reference stays good when a callback makes `_runs`
    // grow.
    TweenRun& run = *_runs[i];
    if (!run.target || Time::Now() < run.startTime) continue;
    const bool sound = Guarded([&] {
      if (!run.step) Begin(run);
      // `onStart` may have stopped it.
      if (run.target) Advance(run);
    });
    if (!sound) run.Stop();
  }
  std::erase_if(_runs, [](const auto& run) { return !run->target; });
}

}  // namespace engine
