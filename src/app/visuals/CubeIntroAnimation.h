#pragma once

#include "app/Engine.h"
#include "app/visuals/BloomCopy.h"
#include "engine/tween/Curve.h"

namespace engine {
class ParticleSystem;
}

namespace aurelith {

class Tesseract;
class VantorPlexus;

/// The climax of the intro, on the cube's own object: the cube spins up and grows, then collapses
/// and leaves the Earth, a growing tesseract and a sun that swings into place.
class CubeIntroAnimation : public Component {
 public:
  float _baseRotateSpeed = 0;  ///< Degrees per second.
  float _fastRotateSpeed = 0;
  float _speedUpTime = 0;
  Curve _rotateSpeedRamp;
  float _baseScale = 1;
  float _maxScale = 1;
  Curve _scaleRamp;
  Ref<PostProcessing> _postProcessingBehaviour;
  Ref<ParticleSystem> _plexusParticles;
  Ref<VantorPlexus> _vantorPlexus;
  float _startBloomRadius = 0;
  float _endBloomRadius = 0;
  Ref<Tesseract> _tesseract;
  float _tesseractStartScale = 0;
  float _tesseractEndScale = 0;
  Ref<Object> _uiLight;  ///< Its world rotation is where the light's swing begins.
  Ref<Object> _light;    ///< Carries a `Light` and a `RotateAroundY`.
  float _introLightIntensityStart = 0;
  float _introLightIntensityEnd = 1;
  Ref<Object> _strongGravity;  ///< Shown when the light's swing ends.

  /// Raised as the cube begins to speed up, with the seconds that are left until it collapses.
  Event<float> speedingUp;
  /// Raised in the frame in which the Earth appears.
  Event<> collapsing;

  /// Ends a frame after the collapse has begun.
  Routine cSpeedUpExplode();

  /// Puts the tesseract, the bloom and the light at their end values at once.
  void IntroOver();

  void UpdateBloom(float radius) { _bloom.SetRadius(radius); }
  void UpdateTesseract(float scale);
  void UpdateIntroLight(float pct);
  void UpdateLightOver();

 private:
  void OnStart() override;
  void OnUpdate() override;

  void Collapse();

  float _rotateSpeed = 0;
  BloomCopy _bloom;
  Quat _introLightRotationStart;
  Quat _introLightRotationEnd;
};

}  // namespace aurelith
