/*
 * Runs the opening animation. OnStart sets the light, bloom and tesseract to their starting
 * values, and OnUpdate turns the object at _rotateSpeed, which cSpeedUpExplode ramps up along with
 * the scale. That routine then calls Collapse, which activates the earth and starts the tweens to
 * the end values. The same small update methods serve the start, the tweens and IntroOver.
 */
#include "app/visuals/CubeIntroAnimation.h"

#include "app/globe/CameraControl.h"
#include "app/globe/RotateAroundY.h"
#include "app/shell/MainLogic.h"
#include "app/visuals/Tesseract.h"
#include "app/visuals/VantorPlexus.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"

namespace aurelith {
namespace {

constexpr float kTimeAtFullSpeed = 2.22f;
constexpr float kPlexusFadeTime = 3;
/// From the start of the collapse until the bloom, the tesseract and the light answer it.
constexpr float kRevealDelay = 1;

}  // namespace

void CubeIntroAnimation::OnStart() {
  _bloom = BloomCopy(*_postProcessingBehaviour);
  // Must be read before UpdateIntroLight(0), which blends from this rotation.
  _introLightRotationStart = _uiLight->Rotation();
  // Stays off until UpdateLightOver, so that it does not interfere while the intro sets the
  // light's rotation.
  _light->Need<RotateAroundY>().SetEnabled(false);
  UpdateIntroLight(0);
  UpdateBloom(_startBloomRadius);
  UpdateTesseract(_tesseractStartScale);
  _strongGravity->Hide();
  _rotateSpeed = _baseRotateSpeed;
  CameraControl::SetZoomEnabled(false);
}

void CubeIntroAnimation::OnUpdate() {
  Owner().Rotate(kUp, _rotateSpeed * Time::Delta(), Space::World);
}

Routine CubeIntroAnimation::cSpeedUpExplode() {
  // Tells listeners the time left until the collapse: a _speedUpTime of 3 gives 5.22 seconds.
  speedingUp.Raise(_speedUpTime + kTimeAtFullSpeed);
  co_await EachFrameFor(_speedUpTime, [this](float t) {
    // The ramps are clamped, so a curve that overshoots to 1.2 still gives no more than the fast
    // speed or the maximum scale.
    _rotateSpeed = Lerp(_baseRotateSpeed, _fastRotateSpeed, Clamp01(_rotateSpeedRamp.Evaluate(t)));
    Owner().SetLocalScale(Lerp(_baseScale, _maxScale, Clamp01(_scaleRamp.Evaluate(t))));
  });
  co_await Seconds{kTimeAtFullSpeed};
  Collapse();
  co_await NextFrame{};
}

void CubeIntroAnimation::Collapse() {
  MainLogic::ActivateEarth();
  collapsing.Raise();
  _plexusParticles->emitting = false;
  _vantorPlexus->FadeOut(kPlexusFadeTime);

  // Counted from the collapse, the object has shrunk to nothing after 1.553 seconds. The other
  // tweens start at 1 second, while it is still shrinking, and end at 1.369 for the bloom, 4.369
  // for the tesseract and 2.23 for the light.
  Tween::LocalScale(Owner(), Vec3{0}, {.duration = 1.22f, .delay = 0.333f, .ease = Ease::In});
  Tween::Value(*this, _startBloomRadius, _endBloomRadius,
               [this](float radius) { UpdateBloom(radius); },
               {.duration = 0.369f, .delay = kRevealDelay});
  Tween::Value(*this, _tesseractStartScale, _tesseractEndScale,
               [this](float scale) { UpdateTesseract(scale); },
               {.duration = 3.369f, .delay = kRevealDelay, .ease = Ease::Out});
  Tween::Value(*this, 0.0f, 1, [this](float pct) { UpdateIntroLight(pct); },
               {.duration = 1.23f,
                .delay = kRevealDelay,
                .onComplete = Bind(*this, &CubeIntroAnimation::UpdateLightOver)});
}

// Sets the end values directly, without any tween.
void CubeIntroAnimation::IntroOver() {
  UpdateTesseract(_tesseractEndScale);
  UpdateBloom(_endBloomRadius);
  UpdateIntroLight(1);
}

void CubeIntroAnimation::UpdateTesseract(float scale) { _tesseract->scale = scale; }

void CubeIntroAnimation::UpdateIntroLight(float pct) {
  pct = Clamp01(pct);
  _light->SetLocalRotation(Nlerp(_introLightRotationStart, _introLightRotationEnd, pct));
  _light->Need<Light>().intensity = Lerp(_introLightIntensityStart, _introLightIntensityEnd, pct);
}

// Runs when the light's tween completes, so the rotation takes over from the end position.
void CubeIntroAnimation::UpdateLightOver() {
  _light->Need<RotateAroundY>().SetEnabled(true);
  _strongGravity->Show();
}

}  // namespace aurelith
