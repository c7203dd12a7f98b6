#include <cmath>

#include "app/globe/CameraControl.h"
#include "app/visuals/KihaActivation.h"
#include "app/visuals/Randomizer.h"
#include "app/visuals/Rivivuvedo.h"
#include "app/visuals/creatures/Anatomy.h"
#include "app/visuals/creatures/Soaring.h"
#include "engine/render/ParticleSystem.h"
#include "scenes/space/CreatureKit.h"
#include "scenes/space/Space.h"

namespace aurelith {
namespace {

constexpr float kSize = 64;
constexpr CreatureKit::Look kLook{.skin = Color::Hex(0xffc873, 0.26f),
                                  .stroke = Color::Hex(0xfff0cf, 0.6f),
                                  .strokeWidth = 0.42f};

struct Limbs {
  Object& flight;  ///< Banks and sways the whole figure.
  CreatureKit::Person person;
  std::array<Object*, 2> wings;
  std::array<Object*, 2> pinions;
};

/// One way of flying.
struct Flight {
  const char* trigger;
  float beat;    ///< Degrees that the wings swing to each side.
  float period;  ///< Seconds for one beat.
  float bank;    ///< Degrees to the right.
};

// She arrives with strong beats, glides when idle, and works her wings in the turns.
constexpr std::array<Flight, 4> kFlights{{
    {.trigger = "FlyIn", .beat = 32, .period = 1.5f, .bank = 0},
    {.trigger = "FlyRight", .beat = 28, .period = 1.7f, .bank = 16},
    {.trigger = "FlyIdle", .beat = 10, .period = 3.3f, .bank = 0},
    {.trigger = "FlyLeft", .beat = 28, .period = 1.7f, .bank = -16},
}};

Animator::State Fly(const Limbs& limbs, const Flight& flight) {
  constexpr float kRaise = 38;
  const float period = flight.period;
  Animator::State state{.trigger = flight.trigger};
  state.motions = {
      {.part = limbs.flight, .turn = {0, flight.bank, -flight.bank}, .shift = {flight.bank, 0, 0}},
      // The body rises as the wings come down.
      {.part = limbs.flight, .sway = {0, flight.beat / 14, 0}, .period = period, .phase = 0.4f},
      {.part = limbs.person.hair, .swing = {6, 0, 0}, .period = period, .phase = 0.1f},
      {.part = limbs.person.arms[0], .turn = {172, -38, 0}, .swing = {7, 0, 0}, .period = period},
      {.part = limbs.person.arms[1], .turn = {42, 12, 0}, .swing = {5, 0, 0}, .period = period},
  };
  for (Object* wing : limbs.wings) {
    state.motions.push_back(
        {.part = wing, .turn = {0, 0, kRaise}, .swing = {0, 0, flight.beat}, .period = period});
  }
  for (Object* pinion : limbs.pinions) {
    state.motions.push_back(
        {.part = pinion, .swing = {0, 8, flight.beat * 0.7f}, .period = period, .phase = -0.17f});
  }
  return state;
}

/// Waves that run down the gown and grow towards its hem.
Vec3 Billow(Vec3 point) {
  const float below = std::min(point.z, 0.0f);
  const auto wave = static_cast<float>(std::sin(3 * Time::Now() + 8 * below + 9 * point.x));
  return point + kUp * (0.09f * below * below * wave);
}

Limbs BuildLimbs(Object& flight, CreatureKit& kit) {
  auto& gown = kit.AddPart(flight, "Body", Anatomy::GownedBody());
  gown.bend = Billow;
  Object& body = gown.Owner();
  // Half upright, and turned towards the globe on her right, across which she is seen.
  body.SetLocalRotation(Euler(-52, 48, 0));
  body.SetLocalScale(kSize);
  kit.AddSparkles(body, {0, 0.15f, -0.6f}, 22, 9).shape.radius = 0.16f;

  Limbs limbs{.flight = flight, .person = kit.AddHeadAndArms(body)};
  limbs.person.head.SetLocalRotation(Euler(-16, 0, 0));
  kit.AddPart(limbs.person.head, "Nimbus", Anatomy::Nimbus()).strokeColor = kWhite.Brighter(1.5f);
  for (std::size_t i = 0; i < limbs.wings.size(); ++i) {
    Object& side = *limbs.person.sides[i];
    Object& wing = kit.AddPart(side, "Wing", Anatomy::InnerWing(), Anatomy::kWingRoot).Owner();
    limbs.wings[i] = &wing;
    limbs.pinions[i] = &kit.AddPart(wing, "Pinion", Anatomy::Pinion(), Anatomy::kWrist).Owner();
  }
  return limbs;
}

}  // namespace

void BuildWingedFigure() {
  auto& randomizer = Object::Create("Figure Caller").Add<Randomizer>();
  Object& root = Object::Create("Winged Figure");
  auto& circling = root.Add<Rivivuvedo>();
  // Against the angle, so that she flies a whole round before she leaves.
  circling._speed = -75;
  circling._cameraYRot = CameraControl::Instance()._cameraRotator_Y;
  randomizer._rivivuvedo = circling;

  auto& soaring = root.AddChild("Soaring").Add<Soaring>();
  soaring.figure = circling;
  soaring.altitude = 48;
  soaring.hiddenAltitude = -22;
  soaring.crossingSpeed = 3.6f;

  Object& flight = soaring.Owner().AddChild("Flight");
  CreatureKit kit(flight, kLook);
  kit.apparition.vanishingDistance = kSize * 1.5f;
  kit.apparition.needsGlobe = true;

  const Limbs limbs = BuildLimbs(flight, kit);
  auto& animator = root.Add<Animator>();
  animator.fadeTime = 1.3f;
  for (const Flight& way : kFlights) animator.states.push_back(Fly(limbs, way));
  root.Add<KihaActivation>().animator = animator;
}

}  // namespace aurelith
