/*
 * Starts two independent tweens whenever the component is enabled, one for the flare's position
 * and one for its brightness.
 */
#include "app/visuals/AnimateFlare.h"

#include "engine/render/LensFlare.h"
#include "engine/tween/Tween.h"

namespace aurelith {

namespace {

// Seconds.
constexpr float kFlightDelay = 1.33f;
constexpr float kFlightTime = 1.33f;

}  // namespace

void AnimateFlare::OnEnable() {
  // Tweens left from an earlier enabling would otherwise write the same values as the new ones.
  _flight.Stop();
  _glow.Stop();
  UpdateFlareIntensity(startIntensity);

  // Read before the object is moved to the origin, since it is the target of the flight.
  const Vec3 home = Owner().LocalPosition();
  Owner().SetLocalPosition({});
  _flight = Tween::LocalPosition(
      Owner(), home, {.duration = kFlightTime, .delay = kFlightDelay, .ease = Ease::InOut});
  _glow = Tween::Value(*this, startIntensity, endIntensity,
                       [this](float brightness) { UpdateFlareIntensity(brightness); },
                       {.duration = duration, .delay = delay});
}

void AnimateFlare::UpdateFlareIntensity(float brightness) {
  Owner().Need<LensFlare>().brightness = brightness;
}

}  // namespace aurelith
