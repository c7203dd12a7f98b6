#pragma once

#include <cstdint>

#include "engine/core/Service.h"

namespace engine {

/// The frame clock. It stands still within a frame.
class Time : public Service<Time> {
 public:
  /// Seconds between physics steps.
  static constexpr float kFixedStep = 0.02f;

  /// Seconds since the main scene was loaded.
  static double Now() { return Current()._now; }

  /// Seconds from the previous frame to this one.
  static float Delta() { return Current()._delta; }

  /// The number of frames begun so far.
  static std::uint64_t Frame() { return Current()._frame; }

  void BeginFrame(float delta) {
    _delta = delta;
    _now += delta;
    ++_frame;
  }

  void RestartSceneClock() { _now = 0; }

 private:
  double _now = 0;
  float _delta = 0;
  std::uint64_t _frame = 0;
};

}  // namespace engine
