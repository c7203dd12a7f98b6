#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Service.h"
#include "engine/tween/Curve.h"

namespace engine {

enum class Loop { None, Restart, PingPong };

struct TweenOptions {
  float duration = 0;  ///< Seconds for one pass.
  float delay = 0;     ///< Seconds before it starts.
  Curve ease;
  Loop loop = Loop::None;  ///< A looping tween never completes.
  Action onStart;
  Action onComplete;
};

/// What a tween changes on its target. One that starts replaces the running tween of the same
/// target and property, whose completion then never runs. `None` replaces nothing.
enum class TweenProperty { None, Position, Rotation, Scale, Color, Volume };

struct TweenRun;

/// Refers to a tween without keeping it alive.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<TweenRun> run) : _run(std::move(run)) {}

  /// Also during its delay.
  bool IsRunning() const;

  /// Leaves the value where it is; the completion does not run.
  void Stop() const;

 private:
  std::weak_ptr<TweenRun> _run;
};

/// Steps every tween once a frame. The functions of `Tween.h` start them.
class Tweens : public Service<Tweens> {
 public:
  /// Applies the eased progress of the given pass.
  using Step = std::function<void(float progress, int pass)>;

  /// `begin` runs when the delay has passed, so it can read the value to start from. The tween goes
  /// on while `target` is hidden and ends when that is destroyed.
  TweenHandle Start(const Tracked& target, TweenProperty property, TweenOptions options,
                    std::function<Step()> begin);

  void Update();

  std::size_t Count() const { return _runs.size(); }

 private:
  void Begin(TweenRun& run);

  std::vector<std::shared_ptr<TweenRun>> _runs;
};

}  // namespace engine
