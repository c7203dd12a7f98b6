#include "app/scanners/Pulse.h"

namespace aurelith {
namespace {

/// Seconds. A pulse too short for the clock to tell would loop without ever waiting.
constexpr float kShortestPulse = 0.001f;

}  // namespace

Pulse& Pulse::CreateComponent(Object& object, float time, float delay, float depth, Curve curve,
                              bool looping) {
  Pulse* pulse = nullptr;
  Build([&] {
    pulse = &object.Add<Pulse>();
    pulse->_time = time;
    pulse->_delay = delay;
    pulse->_depth = depth;
    pulse->_animationCurve = std::move(curve);
    pulse->_looping = looping;
  });
  return *pulse;
}

Routine Pulse::cAnimatePulse(float delay) {
  const auto move = [this](float share) {
    Owner().SetLocalPosition({0, 0, _animationCurve.Evaluate(share) * _depth + _baseZ});
  };
  co_await Seconds{delay};
  for (bool again = _time >= kShortestPulse; again; again = _looping) {
    co_await EachFrameFor(_time, move);
  }
  Owner().SetLocalPosition({});
}

}  // namespace aurelith
