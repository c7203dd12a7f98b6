/*
 * Moves each part by the weighted sum of its motions in all states, on top of its rest pose.
 * `OnCreate` gathers the motions by part and records that pose; each update then advances the time
 * and the fade and poses the parts that still exist. `SetTrigger` only changes the weights, and
 * the waves run on undisturbed.
 */
#include "engine/tween/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void Animator::SetTrigger(std::string_view trigger) {
  const auto state = std::ranges::find(states, trigger, &State::trigger);
  if (state == states.end()) {
    Log::Warning("\"{}\" has no state \"{}\"", Owner().Name(), trigger);
    return;
  }
  // The fade starts from the blend on show, so a trigger in mid-fade causes no jump.
  for (std::size_t i = 0; i < _weightsAtTrigger.size(); ++i) _weightsAtTrigger[i] = Weight(i);
  // Only now, as `Weight` above still needed the old state and fade.
  _current = state - states.begin();
  _fade = 0;
}

void Animator::OnCreate() {
  _weightsAtTrigger.resize(states.size());
  // A finished fade shows the current state in full, so the zeros in `_weightsAtTrigger` do not
  // matter yet.
  _fade = 1;
  for (std::size_t state = 0; state < states.size(); ++state) {
    for (std::size_t motion = 0; motion < states[state].motions.size(); ++motion) {
      const Ref<Object>& object = states[state].motions[motion].part;
      if (!object) continue;
      // A part named in several states or motions gets one entry, so its offsets are summed before
      // it is posed once.
      auto part = std::ranges::find(_parts, object, &Part::object);
      if (part == _parts.end()) {
        part = _parts.insert(
            part, {object, object->LocalPosition(), object->LocalRotation(), object->LocalScale()});
      }
      part->influences.push_back({state, motion});
    }
  }
}

void Animator::OnUpdate() {
  _time += Time::Delta();
  // Without a fade time the new state shows at once, and nothing is divided by zero.
  _fade = fadeTime > 0 ? Clamp01(_fade + Time::Delta() / fadeTime) : 1;
  for (const Part& part : _parts) {
    if (part.object) Pose(part);
  }
}

float Animator::Weight(std::size_t state) const {
  const float goal = state == _current ? 1 : 0;
  // Halfway, a state that had weight 1 and is being left has 0.5. The weights keep adding up to 1.
  return Lerp(_weightsAtTrigger[state], goal, glm::smoothstep(0.0f, 1.0f, _fade));
}

void Animator::Pose(const Part& part) const {
  Vec3 turn;
  Vec3 shift;
  float size = 1;
  for (const Influence& influence : part.influences) {
    const float weight = Weight(influence.state);
    if (weight == 0) continue;
    const Motion& motion = states[influence.state].motions[influence.motion];
    // Without a period the wave is 0, so only the fixed offsets remain. A phase of 0.25 starts at
    // the peak, sin(kTau / 4) = 1.
    const double cycles = motion.period > 0 ? _time / motion.period + motion.phase : 0;
    const auto wave = static_cast<float>(std::sin(cycles * kTau));
    turn += (motion.turn + motion.swing * wave) * weight;
    shift += (motion.shift + motion.sway * wave) * weight;
    // A `grow` of 0.1 at full weight takes the size from 0.9 to 1.1 of that at rest.
    size += motion.grow * wave * weight;
  }
  part.object->SetLocalRotation(part.restRotation * Euler(turn));
  part.object->SetLocalPosition(part.restPosition + shift);
  part.object->SetLocalScale(part.restScale * size);
}

}  // namespace engine
