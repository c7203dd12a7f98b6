/*
 * Keeps particles in simulation space and hands them to the batcher as sprites in the world. Each
 * update ages them and removes the old, moves the survivors, then emits the births that have
 * fallen due. Births and the swirl's centre pass through ShapeToSimulation, drawing through
 * SimulationToWorld, both worked out afresh from the object. Draws come from one generator seeded
 * at creation, so the order of the calls to Chance is part of the result.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_transform.hpp>

#include "engine/core/Time.h"
#include "engine/render/Batcher.h"

namespace engine {
namespace {

constexpr int kPrewarmSteps = 40;
/// Radians per second by which the currents change their course.
constexpr float kCurrentsPace = 0.15f;

/// The object's position and rotation, with the scale that `mode` gives it.
Mat4 Placement(const Object& object, ParticleSystem::ScalingMode mode) {
  if (mode == ParticleSystem::ScalingMode::Hierarchy) return object.LocalToWorld();
  Mat4 unscaled = glm::translate(Mat4{1}, object.Position()) * glm::mat4_cast(object.Rotation());
  if (mode == ParticleSystem::ScalingMode::Shape) return unscaled;
  return glm::scale(unscaled, object.LocalScale());
}

/// A smooth flow without sources or sinks: no component depends on its own axis, so particles
/// wander but never gather in clumps.
Vec3 Current(Vec3 at, float phase) {
  constexpr float kDetune = 1.37f;
  return (glm::sin(Vec3{at.y, at.z, at.x} + phase) +
          glm::cos(Vec3{at.z, at.x, at.y} * kDetune - phase)) /
         2.0f;
}

/// Differs between the systems of a scene, and is the same in every run.
std::uint64_t SeedFor(const Object& object) {
  constexpr std::uint64_t kMultiplier = 1'000'003;
  std::uint64_t seed = Time::Frame();
  for (const Object* above = &object; above; above = above->Parent()) {
    seed = seed * kMultiplier + above->SiblingIndex() + 1;
  }
  return seed;
}

}  // namespace

Color ParticleSystem::CurrentColor(const Particle& particle) const {
  // Emit turns away lifetimes of 0, which would make this a division by zero.
  Color color = particle.startColor * colorOverLife.Evaluate(particle.age / particle.lifetime);
  if (twinkle != 0) {
    const float pace = twinkleRate * (0.5f + particle.chance);
    // The factor swings between 1 and 1 - twinkle, so a twinkle of 0.4 leaves at least 0.6 of the
    // alpha.
    color.a *= 1 - twinkle * (1 + std::sin((particle.age * pace + particle.chance) * kTau)) / 2;
  }
  return color;
}

float ParticleSystem::CurrentSize(const Particle& particle) const {
  return particle.startSize * sizeOverLife.Evaluate(particle.age / particle.lifetime);
}

Mat4 ParticleSystem::SimulationToWorld() const {
  if (simulationSpace == SimulationSpace::World) return Mat4{1};
  const bool custom = simulationSpace == SimulationSpace::Custom && customSpace;
  return Placement(custom ? *customSpace : Owner(), scalingMode);
}

Mat4 ParticleSystem::ShapeToSimulation() const {
  const bool shapeOnly = scalingMode == ScalingMode::Shape;
  if (simulationSpace == SimulationSpace::Local) {
    // This space already moves with the object; only the scale that SimulationToWorld leaves out
    // in Shape mode is missing.
    return glm::scale(Mat4{1}, shapeOnly ? Owner().LocalScale() : Vec3{1});
  }
  const Mat4 toWorld = SimulationToWorld();
  // A scale of 0 on one axis leaves the matrix without an inverse.
  if (glm::determinant(toWorld) == 0) return Mat4{1};
  return glm::inverse(toWorld) * Placement(Owner(), shapeOnly ? ScalingMode::Local : scalingMode);
}

void ParticleSystem::Emit(int count) {
  // Comes out negative when maxParticles has been lowered below the number alive; then nothing is
  // born and none are removed.
  count = std::min(count, maxParticles - static_cast<int>(_particles.size()));
  if (count <= 0) return;
  const Mat4 place = ShapeToSimulation();
  const ParticleShape blur{.radius = shape.spread};
  for (int i = 0; i < count; ++i) {
    const Ray start = shape.Sample({Chance(), Chance(), Chance()});
    // These draws are taken even when spread is 0, so changing it leaves the rest of the sequence
    // alone.
    const Vec3 offset = blur.Sample({Chance(), Chance(), Chance()}).origin;
    const Particle particle{
        .serial = _births++,
        .position = place * Vec4{start.origin + offset, 1},
        .velocity = Normalized(place * Vec4{start.direction, 0}) * Within(speed),
        .startColor = startColor * colorRange.Evaluate(Chance()),
        .startSize = Within(size),
        .lifetime = Within(lifetime),
        .chance = Chance()};
    if (particle.lifetime > 0) _particles.push_back(particle);
  }
}

Sphere ParticleSystem::Bounds() const {
  if (_particles.empty()) return {Owner().Position()};
  Vec3 low = _particles.front().position;
  Vec3 high = low;
  for (const Particle& particle : _particles) {
    // The margin is the full starting diameter, twice the radius, which leaves room for
    // sizeOverLife up to 2.
    low = glm::min(low, particle.position - particle.startSize);
    high = glm::max(high, particle.position + particle.startSize);
  }
  return Sphere{(low + high) / 2.0f, glm::distance(low, high) / 2}.Transformed(SimulationToWorld());
}

void ParticleSystem::Draw(Batcher& batcher) const {
  const Mat4 toWorld = SimulationToWorld();
  const float scale = LargestScale(toWorld);
  static std::vector<Sprite> sprites;  // Kept for the sake of its memory.
  sprites.clear();
  for (const Particle& particle : _particles) {
    sprites.push_back({toWorld * Vec4{particle.position, 1}, CurrentSize(particle) * scale,
                       CurrentColor(particle)});
  }
  batcher.AddSprites(sprites, sprite, MaterialOrDefault());
}

void ParticleSystem::OnCreate() { _generator = SeedFor(Owner()); }

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  _justEnabled = true;
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  _particles.clear();
  _birthsDue = 0;
}

void ParticleSystem::OnUpdate() {
  // Left until now so that whoever made the system has had the time to place it.
  if (std::exchange(_justEnabled, false) && emitting) {
    // Covers the longest lifetime, whichever end of the range is larger: 5 seconds become 40 steps
    // of 0.125.
    const float step = std::max({lifetime.min, lifetime.max, 0.0f}) / kPrewarmSteps;
    for (int i = 0; prewarm && i < kPrewarmSteps; ++i) Advance(step);
    // Comes after prewarming, which lasts long enough to outlive the whole burst.
    Emit(burst);
  }
  Advance(Time::Delta());
}

void ParticleSystem::Advance(float seconds) {
  for (Particle& particle : _particles) particle.age += seconds;
  std::erase_if(_particles,
                [](const Particle& particle) { return particle.age >= particle.lifetime; });
  Move(seconds);
  if (!emitting) return;

  // Fractions carry over: at 10 a second and steps of 0.05, every second step has a birth. The cap
  // keeps a long pause from piling up more than maxParticles.
  _birthsDue =
      std::min(_birthsDue + std::max(rate, 0.0f) * seconds, static_cast<float>(maxParticles));
  const std::size_t first = _particles.size();
  Emit(static_cast<int>(_birthsDue));
  _birthsDue = glm::fract(_birthsDue);
  // Births are spread over the step, or a long step would show as a wave.
  for (Particle& born : Particles().subspan(first)) {
    // Stays below the lifetime, as Chance never reaches 1, so no newborn is already due for
    // removal.
    born.age = std::min(seconds, born.lifetime) * Chance();
    born.position += (born.velocity + drift) * born.age;
  }
}

void ParticleSystem::Move(float seconds) {
  if (_particles.empty()) return;
  const Mat4 place = ShapeToSimulation();
  const Vec3 centre = place[3];
  const Vec3 axis = Normalized(place * Vec4{swirlAxis, 0});
  const bool swirls = swirl != 0 && axis != Vec3{};
  const glm::mat3 turn = glm::mat3_cast(swirls ? AngleAxis(swirl * seconds, axis) : Quat{});
  // Exponential decay makes the result independent of the step: two steps of 0.1 keep as much as
  // one of 0.2.
  const float kept = std::exp(-std::max(drag, 0.0f) * seconds);
  const bool wanders = noise != 0 && noiseSize > 0;
  _currentsPhase = std::fmod(_currentsPhase + kCurrentsPace * seconds, kTau);

  for (Particle& particle : _particles) {
    if (attraction != 0) {
      particle.velocity += Normalized(centre - particle.position) * attraction * seconds;
    }
    particle.velocity *= kept;
    Vec3 flow = particle.velocity + drift;
    // Added to the flow and not to the velocity, so currents do not build up speed. Half a wave of
    // the sine spans noiseSize.
    if (wanders) flow += Current(particle.position * kPi / noiseSize, _currentsPhase) * noise;
    particle.position += flow * seconds;
    if (swirls) {
      particle.position = centre + turn * (particle.position - centre);
      // Without this the heading would stay fixed while the particle circles, and outward motion
      // would turn sideways.
      particle.velocity = turn * particle.velocity;
    }
  }
}

float ParticleSystem::Chance() {
  // SplitMix64, whose neighbouring seeds give unrelated draws.
  std::uint64_t bits = _generator += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  // A float holds 24 bits exactly; converting more could round up to 1, which the range excludes.
  return static_cast<float>(bits >> 40) * 0x1p-24f;
}

}  // namespace engine
