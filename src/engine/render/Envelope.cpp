/*
 * Plays the curves by an age that restarts at each enabling. Updates pose the object from the
 * transform kept at creation, never from the current one, so nothing builds up from frame to
 * frame. CurrentPresence changes nothing and evaluates the looks when asked.
 */
#include "engine/render/Envelope.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/LiquidVolume.h"

namespace engine {

Presence Envelope::CurrentPresence() const {
  const float progress = Progress();
  Presence presence{tint.Evaluate(progress)};
  if (opacity) presence.tint.a *= Clamp01(opacity->Evaluate(progress));
  if (drawn) presence.drawn = Clamp01(drawn->Evaluate(progress));
  return presence;
}

void Envelope::OnCreate() {
  _restPosition = Owner().LocalPosition();
  _restRotation = Owner().LocalRotation();
  _restScale = Owner().LocalScale();
}

void Envelope::OnEnable() {
  Listed::OnEnable();
  _age = 0;
  Pose();
}

void Envelope::OnUpdate() {
  const float before = Progress();
  _age += Time::Delta();
  // Once progress stands still, the object is no longer written to.
  if (Progress() != before) Pose();
}

float Envelope::Progress() const {
  if (!(duration > 0)) return _age < delay ? 0 : 1;
  // With delay 1, duration 2 and phase 0.25, an age of 2 gives 0.75. During the delay progress
  // rests at the phase.
  const double runs = std::max(_age - delay, 0.0) / duration + phase;
  return static_cast<float>(loop ? runs - std::floor(runs) : std::clamp(runs, 0.0, 1.0));
}

void Envelope::Pose() const {
  const float progress = Progress();
  const float along = way.Evaluate(progress);
  if (size) Owner().SetLocalScale(_restScale * size->Evaluate(progress));
  if (turn != Vec3{}) Owner().SetLocalRotation(_restRotation * Euler(turn * along));
  if (shift != Vec3{}) Owner().SetLocalPosition(_restPosition + shift * along);
  if (auto* liquid = level ? Owner().Get<LiquidVolume>() : nullptr) {
    liquid->level = level->Evaluate(progress);
  }
}

}  // namespace engine
