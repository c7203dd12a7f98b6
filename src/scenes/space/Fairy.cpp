/*
 * Hangs a winged figure below the object it is given and sets all her motion going. Three nested
 * nodes share the work: the root carries the steering and the animator, the node "Flit" takes the
 * bobbing, and the body below it holds the pose, the size and the limbs. BuildLimbs adds the parts
 * and returns their motions, which BuildFairy extends with two for the flight and hands to one
 * animator state.
 */
#include "app/visuals/FairyMovement.h"
#include "app/visuals/creatures/Anatomy.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Animator.h"
#include "scenes/space/CreatureKit.h"
#include "scenes/space/Space.h"

namespace aurelith {
namespace {

constexpr float kSize = 19;
/// She circles high above the north, clear of the dolphins.
constexpr Vec3 kStart{-46, 66, 0};
// Used both for the movement's turn-off time and for how long the apparition stays, so the two
// keep the same length when it is changed.
constexpr float kVisitTime = 45;
constexpr float kWingBeatTime = 0.36f;
constexpr CreatureKit::Look kLook{
    .skin = Color::Hex(0xff8fd8, 0.4f), .stroke = Color::Hex(0xffe2f6, 0.55f), .strokeWidth = 0.2f};

/// Builds her limbs, and returns how they move.
std::vector<Animator::Motion> BuildLimbs(Object& body, CreatureKit& kit) {
  const CreatureKit::Person person = kit.AddHeadAndArms(body);
  person.head.SetLocalScale(1.3f);
  std::vector<Animator::Motion> motions{
      {.part = person.hair, .swing = {8, 0, 0}, .period = 0.9f},
      {.part = person.arms[0], .turn = {55, 15, 0}, .swing = {14, 0, 0}},
      {.part = person.arms[1], .turn = {165, -45, 0}, .swing = {10, 0, 0}},
  };
  // Changes its sign after each side, so the legs are posed apart and swing against each other:
  // the first gets a turn of 12 and a swing of -6, the second -12 and 6.
  float stride = 12;
  for (Object* side : person.sides) {
    auto& wing = kit.AddPart(*side, "Wing", Anatomy::GossamerWing(), Anatomy::kWingRoot);
    wing.skinColor = Color::Hex(0xb48cff, 0.35f);
    motions.push_back(
        {.part = wing.Owner(), .turn = {0, 0, 44}, .swing = {0, 0, 28}, .period = kWingBeatTime});
    Object& leg = kit.AddPart(*side, "Leg", Anatomy::Leg(), Anatomy::kHip).Owner();
    motions.push_back({.part = leg, .turn = {stride, 0, 0}, .swing = {-stride / 2, 0, 0}});
    stride = -stride;
  }
  return motions;
}

}  // namespace

void BuildFairy(Object& earth) {
  Object& root = earth.AddChild("Fairy");
  root.SetLocalPosition(kStart);
  auto& movement = root.Add<FairyMovement>();
  movement.target = earth;
  movement.Speed = 22;
  movement.TurnOffTime = kVisitTime;

  CreatureKit kit(root, kLook);
  kit.apparition.vanishingDistance = 30;
  kit.apparition.stay = kVisitTime;

  // A node of its own, so that the swaying does not write over the root's position or the body's
  // tilt. The scale of 19 sits below it on the body and so does not enlarge the sway.
  Object& flit = root.AddChild("Flit");
  Object& body = kit.AddPart(flit, "Body", Anatomy::FairyBody()).Owner();
  body.SetLocalRotation(Euler(-58, 0, 0));
  body.SetLocalScale(kSize);
  auto& dust = kit.AddSparkles(body, {0, 0.1f, -0.1f}, 40, 6);
  // The skin is partly transparent, so its colour is made opaque for the end of the sparkles.
  dust.colorRange = {{0, Color::Hex(0xffd27a)}, {0.6f, kWhite}, {1, kLook.skin.WithAlpha(1)}};
  dust.drift = {0, -2, 0};

  // Two swings of unlike periods make her way wayward.
  Animator::State flutter{.trigger = "Flutter", .motions = BuildLimbs(body, kit)};
  // Periods of 1.9 and 4.7 only line up again after 89.3 (47 * 1.9 = 19 * 4.7), which is longer
  // than her visit of 45, so her path does not repeat within one.
  flutter.motions.push_back({.part = flit, .sway = {0, 2.5f, 0}, .period = 1.9f});
  flutter.motions.push_back({.part = flit, .swing = {0, 14, 8}, .sway = {5, 3, 0}, .period = 4.7f});
  root.Add<Animator>().states = {std::move(flutter)};
}

}  // namespace aurelith
