#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Range.h"
#include "engine/render/ParticleShape.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Gradient.h"

namespace engine {

struct Particle {
  /// Counts up with each birth, so it tells a particle from one that has taken its place.
  std::uint64_t serial = 0;
  /// In the system's simulation space.
  Vec3 position;
  Vec3 velocity;
  Color startColor;
  float startSize = 1;
  float age = 0;  ///< Seconds.
  float lifetime = 1;
  float chance = 0;  ///< From 0 to 1; sets its twinkle apart from the others'.
};

/// Motes of light that are born, drift and fade. Each system draws from a generator of its own, so
/// it never disturbs the app's random numbers. Hiding it clears its particles.
class ParticleSystem final : public Renderer {
 public:
  /// What particles stay behind in when the object moves.
  enum class SimulationSpace { Local, World, Custom };
  /// Which scale acts on the particles: that of the whole hierarchy, the object's own, or the
  /// object's own on the shape alone.
  enum class ScalingMode { Hierarchy, Local, Shape };

  // ---- Births

  bool emitting = true;
  float rate = 10;  ///< Per second.
  int burst = 0;    ///< Born at once when it is enabled.
  int maxParticles = 1000;
  /// Starts as if it had been running for a lifetime.
  bool prewarm = false;
  ParticleShape shape;
  Range lifetime = 5;  ///< Seconds.
  Range speed = 0;     ///< Units per second.
  Range size = 1;      ///< Diameter.
  /// A particle's own start colour is this times a random one of `colorRange`.
  Color startColor;
  Gradient colorRange;

  // ---- Looks over a life, from 0 to 1

  SpriteShape sprite = SpriteShape::Round;
  /// Multiplies the start colour. By default particles fade in and out.
  Gradient colorOverLife{
      {0, kWhite.WithAlpha(0)}, {0.2f, kWhite}, {0.7f, kWhite}, {1, kWhite.WithAlpha(0)}};
  Curve sizeOverLife{std::vector{Curve::Key{.value = 1}}};
  float twinkle = 0;         ///< The share of its light that a particle loses now and then.
  float twinkleRate = 0.4f;  ///< About so many times a second.

  // ---- Motion

  Vec3 drift;       ///< Units per second, in the simulation space.
  float drag = 0;   ///< The rate, per second, at which a particle's own speed dies away.
  float swirl = 0;  ///< Degrees per second about `swirlAxis`, which runs through the object.
  Vec3 swirlAxis = kForward;
  float attraction = 0;  ///< Towards the object, in units per second squared.
  float noise = 0;       ///< The speed of slow currents, in units per second.
  float noiseSize = 20;  ///< The width of their eddies.

  SimulationSpace simulationSpace = SimulationSpace::Local;
  /// For `SimulationSpace::Custom`; without one, the own object.
  Ref<Object> customSpace;
  ScalingMode scalingMode = ScalingMode::Hierarchy;

  static constexpr auto Fields() {
    using T = ParticleSystem;
    return std::tuple{Field{"emitting", &T::emitting},
                      Field{"rate", &T::rate},
                      Field{"burst", &T::burst},
                      Field{"maxParticles", &T::maxParticles},
                      Field{"prewarm", &T::prewarm},
                      Field{"shape", &T::shape},
                      Field{"lifetime", &T::lifetime},
                      Field{"speed", &T::speed},
                      Field{"size", &T::size},
                      Field{"startColor", &T::startColor},
                      Field{"colorRange", &T::colorRange},
                      Field{"sprite", &T::sprite},
                      Field{"colorOverLife", &T::colorOverLife},
                      Field{"sizeOverLife", &T::sizeOverLife},
                      Field{"twinkle", &T::twinkle},
                      Field{"twinkleRate", &T::twinkleRate},
                      Field{"drift", &T::drift},
                      Field{"drag", &T::drag},
                      Field{"swirl", &T::swirl},
                      Field{"swirlAxis", &T::swirlAxis},
                      Field{"attraction", &T::attraction},
                      Field{"noise", &T::noise},
                      Field{"noiseSize", &T::noiseSize},
                      Field{"simulationSpace", &T::simulationSpace},
                      Field{"customSpace", &T::customSpace},
                      Field{"scalingMode", &T::scalingMode}};
  }

  /// The live ones, oldest first. They may be changed; the span is good until the next birth or
  /// update.
  std::span<Particle> Particles() { return _particles; }
  std::span<const Particle> Particles() const { return _particles; }
  Color CurrentColor(const Particle& particle) const;
  float CurrentSize(const Particle& particle) const;

  /// Places a particle's position in the world.
  Mat4 SimulationToWorld() const;

  /// Gives birth to `count` at once, as far as `maxParticles` allows.
  void Emit(int count);

  Sphere Bounds() const override;
  void Draw(Batcher& batcher) const override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  void Advance(float seconds);
  void Move(float seconds);
  Mat4 ShapeToSimulation() const;
  /// Evenly from 0 up to 1.
  float Chance();
  float Within(Range range) { return Lerp(range.min, range.max, Chance()); }

  std::vector<Particle> _particles;
  std::uint64_t _births = 0;
  std::uint64_t _generator = 0;
  float _birthsDue = 0;
  float _currentsPhase = 0;
  bool _justEnabled = false;
};

}  // namespace engine
