/*
 * Runs a material's colour through a gradient in an endless tween. Enabling schedules the start
 * after the delay, and each start first cancels what is waiting or running, so two pulses never
 * compete for the colour.
 */
#include "app/scanners/ColorPulse.h"

#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"

namespace aurelith {

namespace {

constexpr auto kStartCall = "StartColorPulse";

}  // namespace

ColorPulse& ColorPulse::CreateComponent(Object& object, float duration, Gradient gradient,
                                        float delay) {
  ColorPulse* pulse = nullptr;
  Build([&] {
    pulse = &object.Add<ColorPulse>();
    pulse->_gradient = std::move(gradient);
    pulse->_duration = duration;
    pulse->_delay = delay;
  });
  return *pulse;
}

void ColorPulse::StartColorPulseWithDelay() {
  Stop();
  CallLater(kStartCall, _delay, [this] { StartColorPulse(); });
}

void ColorPulse::StartColorPulse() {
  Stop();
  _loop = Tween::Value(*this, 0.0f, 1.0f, [this](float pct) { UpdateColor(pct); },
                       {.duration = _duration, .loop = Loop::Restart});
}

void ColorPulse::UpdateColor(float pct) {
  // Fetched with the first colour and then kept for later frames.
  if (!_mat) _mat = Owner().Need<MeshRenderer>().OwnMaterial();
  _mat->color = _gradient.Evaluate(pct);
}

void ColorPulse::OnDisable() {
  // Switching off the component alone lets the pulse run on.
  if (!Owner().IsActive()) Stop();
}

void ColorPulse::Stop() {
  // One ends a pulse still waiting, the other one already running.
  CancelCalls(kStartCall);
  _loop.Stop();
}

}  // namespace aurelith
