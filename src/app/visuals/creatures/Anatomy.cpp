/*
 * Builds the creatures' parts from tables of measurements: oval sections become outlined bodies,
 * blades and leaves become fins, feathers, petals and locks, and loose strokes add lines that have
 * no skin. Each public function fills a new Sculpture and returns it, so they share no state and
 * may be called in any order. Their numbers still depend on one another, since parts of one
 * creature are measured to meet: a changed section can leave a fin, an eye or a joint off the
 * surface.
 */
#include "app/visuals/creatures/Anatomy.h"

#include <cmath>

namespace aurelith::Anatomy {
namespace {

/// A row of feathers in the x-z plane. Each blends from the first to the last.
struct Plumage {
  struct Feather {
    Vec3 root;
    float sweep;  ///< Degrees back from +x.
    float length;
  };

  Feather first;
  Feather last;
  int count;
};

// Runs from 0 at the first index to 1 at the last, so `count` must be at least 2: a count of 1
// divides zero by zero.
float Share(int index, int count) {
  return static_cast<float>(index) / static_cast<float>(count - 1);
}

/// In the x-z plane, `sweep` degrees back from +x.
Blade FlatLeaf(Vec3 root, float sweep, float length, float width) {
  const Quat turn = AngleAxis(sweep, kUp);
  return Blade::Leaf(root, root + turn * kRight * length, turn * kForward * width);
}

void AddPlumage(Sculpture& wing, const Plumage& row) {
  constexpr float kFeatherWidth = 0.07f;
  for (int i = 0; i < row.count; ++i) {
    const float t = Share(i, row.count);
    wing.AddBlade(FlatLeaf(Lerp(row.first.root, row.last.root, t),
                           Lerp(row.first.sweep, row.last.sweep, t),
                           Lerp(row.first.length, row.last.length, t), kFeatherWidth));
  }
}

/// Leaves that spread backwards from a ring around the z axis to a wider one.
void AddSkirt(Sculpture& body, const Section& waist, const Section& hem, int count, float width) {
  for (int i = 0; i < count; ++i) {
    // Share gets `count + 1` because the ring closes: 6 leaves stand at 0, 60 and so on to 300
    // degrees, where plain `count` would put the last leaf on top of the first.
    const float angle = kTau * Share(i, count + 1);
    const Vec2 out{std::sin(angle), std::cos(angle)};
    const auto on = [out](const Section& ring) {
      return Vec3{ring.halfWidth * out.x, ring.y + ring.halfHeight * out.y, ring.z};
    };
    // The width runs along the ring, at right angles to `out`, so each leaf lies flat around the
    // body instead of standing out from it.
    body.AddBlade(Blade::Leaf(on(waist), on(hem), Vec3{out.y, -out.x, 0} * width));
  }
}

// The last section must equal kHips in GownedBody, whose lower body begins at that ring; otherwise
// the skin has a step there.
void AddTorso(Sculpture& body) {
  body.AddOutlinedBody({
      {0.38f, 0, 0.016f, 0.016f},        // Neck
      {0.345f, 0, 0.022f, 0.019f},       // Collar
      {0.315f, 0, 0.066f, 0.034f},       // Shoulders
      {0.25f, -0.012f, 0.056f, 0.048f},  // Chest
      {0.15f, -0.008f, 0.036f, 0.028f},  // Waist
      {0.06f, 0.004f, 0.058f, 0.044f},   // Hips
  });
}

}  // namespace

Sculpture Dolphin() {
  Sculpture dolphin;
  // The sections of no size at both ends close the skin, as AddBody adds no caps.
  dolphin.AddOutlinedBody({
      {0.5f, -0.03f, 0, 0},               // Tip of the beak
      {0.488f, -0.03f, 0.011f, 0.01f},    // Beak
      {0.432f, -0.026f, 0.02f, 0.017f},   // Crease
      {0.414f, -0.004f, 0.037f, 0.043f},  // Melon
      {0.365f, 0.005f, 0.055f, 0.064f},   // Eye
      {0.27f, 0.004f, 0.07f, 0.08f},      // Shoulders
      {0.14f, 0.005f, 0.08f, 0.092f},     // Chest
      {0, 0.004f, 0.072f, 0.085f},        // Below the fin
      {-0.14f, 0.002f, 0.05f, 0.064f},    // Flank
      {-0.27f, 0, 0.024f, 0.04f},         // Tail stock
      {-0.38f, 0, 0.011f, 0.018f},        // Root of the flukes
      {-0.45f, 0, 0, 0},                  // Notch
  });
  // The fin lies in the plane x = 0 and is added once, while flipper and fluke are shaped on the
  // right and mirrored. Roots sit close to the skin: at z = 0.11 the back is about 0.095 high, and
  // the fin starts at 0.096.
  const Blade dorsalFin{.frontRoot = {0, 0.096f, 0.11f},
                        .frontBend = {0, 0.19f, 0.03f},
                        .tip = {0, 0.2f, -0.085f},
                        .backBend = {0, 0.135f, -0.02f},
                        .backRoot = {0, 0.078f, -0.075f}};
  const Blade flipper{.frontRoot = {0.052f, -0.05f, 0.28f},
                      .frontBend = {0.12f, -0.14f, 0.25f},
                      .tip = {0.15f, -0.18f, 0.13f},
                      .backBend = {0.1f, -0.12f, 0.2f},
                      .backRoot = {0.058f, -0.055f, 0.2f}};
  const Blade fluke{.frontRoot = {0.008f, 0, -0.37f},
                    .frontBend = {0.12f, 0, -0.39f},
                    .tip = {0.165f, 0, -0.52f},
                    .backBend = {0.07f, 0, -0.49f},
                    .backRoot = {0, 0, -0.46f}};
  dolphin.AddBlade(dorsalFin);
  dolphin.AddPair(flipper);
  dolphin.AddPair(fluke);

  for (const float side : {-1.0f, 1.0f}) {
    const Stroke smile{
        {{0, -0.031f, 0.495f}, {side * 0.022f, -0.032f, 0.42f}, {side * 0.045f, -0.02f, 0.375f}}};
    const Stroke eye{{{side * 0.055f, -0.003f, 0.36f}, {side * 0.057f, -0.003f, 0.345f}}};
    dolphin.strokes.insert(dolphin.strokes.end(), {smile, eye});
  }
  return dolphin;
}

Sculpture Head() {
  Sculpture head;
  // The ball spans z from 0.014 to 0.126. Placed at kNeck, it begins at 0.374, just inside the
  // neck, which ends at 0.38.
  head.AddBall({.z = 0.07f, .y = -0.005f, .halfWidth = 0.042f, .halfHeight = 0.048f}, 0.056f);
  return head;
}

Sculpture Hair() {
  constexpr int kLocks = 3;
  constexpr Vec3 kCrown{0, 0.015f, 0.12f};
  constexpr Vec3 kNape{0, 0.04f, 0.05f};
  Sculpture hair;
  for (int i = 0; i < kLocks; ++i) {
    // The tips step through (0.2, -0.03), (0.16, -0.08) and (0.12, -0.13) in y and z. As x stays
    // 0, the locks fan out in the plane that halves the head.
    const Vec3 end = Lerp(Vec3{0, 0.2f, -0.03f}, Vec3{0, 0.12f, -0.13f}, Share(i, kLocks));
    const Vec3 wave{0, 0.085f, 0};
    hair.AddBlade({kCrown, kCrown + wave, end, Lerp(kNape, end, 0.3f), kNape});
  }
  return hair;
}

Sculpture Arm() {
  Sculpture arm;
  arm.AddOutlinedBody({
      {0, 0, 0.018f, 0.018f},            // Shoulder
      {0.15f, -0.012f, 0.012f, 0.013f},  // Elbow
      {0.27f, 0.004f, 0.007f, 0.007f},   // Wrist
      {0.3f, 0.012f, 0.012f, 0.007f},    // Hand
      {0.34f, 0.016f, 0, 0},             // Fingertips
  });
  return arm;
}

Sculpture GownedBody() {
  constexpr Section kHips{0.06f, 0.004f, 0.058f, 0.044f};
  constexpr Section kKnees{-0.18f, 0.005f, 0.07f, 0.058f};
  constexpr Section kAnkles{-0.42f, 0.07f, 0.1f, 0.09f};
  constexpr Section kHem{-0.78f, 0.24f, 0.13f, 0.15f};
  Sculpture body;
  AddTorso(body);
  body.AddOutlinedBody({kHips, kKnees, kAnkles});
  AddSkirt(body, kKnees, kHem, 6, 0.08f);
  return body;
}

Sculpture Nimbus() {
  Sculpture nimbus;
  nimbus.strokes = Figures::Polygon(0.06f, 20);
  // Lays the ring flat across z, 0.039 beyond the top of the head at 0.126.
  for (Vec3& point : nimbus.strokes.front().points) point.z = 0.165f;
  return nimbus;
}

Sculpture InnerWing() {
  constexpr Vec3 kElbow{0.07f, 0, 0.04f};
  Sculpture wing;
  wing.AddBlade({.frontBend = {0.1f, 0, 0.16f},
                 .tip = kWrist,
                 .backBend = {0.24f, 0, -0.06f},
                 .backRoot = {0, 0, -0.07f}});
  AddPlumage(wing, {.first = {kWrist, 68, 0.38f}, .last = {kElbow, 95, 0.25f}, .count = 5});
  return wing;
}

Sculpture Pinion() {
  Sculpture wing;
  // All seven feathers start at the joint and open like a fan, 56 / 6 or about 9.3 degrees apart;
  // the middle one has a sweep of 30 and a length of 0.485.
  AddPlumage(wing, {.first = {{}, 2, 0.56f}, .last = {{}, 58, 0.41f}, .count = 7});
  return wing;
}

Sculpture FairyBody() {
  constexpr Section kWaist{0.14f, -0.005f, 0.036f, 0.03f};
  constexpr Section kHem{-0.08f, 0.02f, 0.15f, 0.14f};
  Sculpture body;
  AddTorso(body);
  AddSkirt(body, kWaist, kHem, 6, 0.09f);
  return body;
}

Sculpture Leg() {
  Sculpture leg;
  leg.AddOutlinedBody({
      {0, 0, 0.028f, 0.03f},             // Thigh
      {-0.22f, -0.03f, 0.016f, 0.017f},  // Knee
      {-0.3f, 0.012f, 0.017f, 0.019f},   // Calf
      {-0.42f, 0.07f, 0.008f, 0.009f},   // Ankle
      {-0.5f, 0.085f, 0, 0},             // Toes
  });
  return leg;
}

Sculpture GossamerWing() {
  constexpr float kForeSweep = -32;
  constexpr float kHindSweep = 34;
  constexpr float kEyespot = 0.62f;
  Sculpture wing;
  // The second pass lays a smaller leaf on each wing from the same root, so its outline runs
  // inside the larger one: about 0.41 long within 0.66 for the fore wing.
  for (const float size : {1.0f, kEyespot}) {
    wing.AddBlade(FlatLeaf({}, kForeSweep, 0.66f * size, 0.34f * size));
    wing.AddBlade(FlatLeaf({}, kHindSweep, 0.44f * size, 0.24f * size));
  }
  return wing;
}

}  // namespace aurelith::Anatomy
