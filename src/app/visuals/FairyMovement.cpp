/*
 * Draws the interval once, at the start, so the visits that follow are evenly spaced. Each visit
 * books its own end, and the circling is driven separately, by the frame time.
 */
#include "app/visuals/FairyMovement.h"

#include "engine/core/Random.h"

namespace aurelith {

namespace {

// Seconds from one visit to the next.
constexpr int kShortestInterval = 360;
constexpr int kLongestInterval = 420;

}  // namespace

void FairyMovement::OnStart() {
  const auto interval = static_cast<float>(Random::Int(kShortestInterval, kLongestInterval));
  CallRepeatedly("TurnOn", 0, interval, [this] { TurnOn(); });
}

void FairyMovement::TurnOn() {
  Owner().Show();
  CallLater("TurnOff", TurnOffTime, [this] { TurnOff(); });
}

void FairyMovement::OnUpdate() { Owner().Orbit(target->Position(), kUp, Speed * Time::Delta()); }

}  // namespace aurelith
