/*
 * Rebuilds the line's points in each update from the copy taken at creation, then lets every wave
 * add its offset. Points that others set on the line meanwhile are overwritten.
 */
#include "engine/render/LineWaves.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"

namespace engine {

void LineWaves::OnCreate() {
  _line = Owner().Need<LineRenderer>();
  _rest = _line->positions;
}

void LineWaves::OnUpdate() {
  if (!_line || _rest.size() < 2) return;
  _time += Time::Delta();
  _line->positions = _rest;
  for (const Wave& wave : waves) Lay(wave);
}

void LineWaves::Lay(const Wave& wave) const {
  const auto cycles = [this](float period) {
    // Wrapped in double precision, so that a long running time doesn't coarsen the angle.
    return static_cast<float>(std::fmod(_time / period, 1));
  };
  const float swing = wave.period > 0 ? std::sin(kTau * (cycles(wave.period) + wave.phase)) : 1;
  const float travelled = wave.travel != 0 ? cycles(wave.travel) : 0;
  // One crest on five points advances 0.25 per point on an open line, 0.2 on a closed one.
  const float step = wave.crests / static_cast<float>(_rest.size() - (_line->loop ? 0 : 1));
  for (std::size_t i = 0; i < _rest.size(); ++i) {
    const float height = swing * std::cos(kTau * (step * static_cast<float>(i) - travelled));
    const Vec3 away = Normalized(Vec3{_rest[i].x, _rest[i].y, 0});
    _line->positions[i] += (away * wave.outward + kForward * wave.lift) * height;
  }
}

}  // namespace engine
