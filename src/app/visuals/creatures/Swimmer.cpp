/*
 * Moves the object along a wavy circle each frame and turns it to the path, then keeps the path's
 * curvature and the tail's phase for Bend, which flexes the body's points to match.
 */
#include "app/visuals/creatures/Swimmer.h"

#include <cmath>

namespace aurelith {
namespace {

// A whole number, so that the height does not jump when `angle` wraps after a full turn.
constexpr float kLeapsPerRound = 4;
constexpr float kRollSwing = 10;  // Degrees.

constexpr float kBeatsPerSecond = 0.7f;
// In lengths of the body: how far the tail swings, and the point that the wave starts from.
constexpr float kTailSwing = 0.085f;
constexpr float kStillPoint = 0.25f;
/// Radians by which the wave lags over one length of the body.
constexpr float kWaveLag = 4.2f;

}  // namespace

Vec3 Swimmer::PathAt(float ahead) const {
  const float around = angle + ahead / radius;
  const float height = radius + leapHeight * std::sin(kLeapsPerRound * around + leapPhase);
  return {height * std::sin(around), height * std::cos(around), depth};
}

void Swimmer::OnUpdate() {
  angle = std::fmod(angle + speed / radius * Time::Delta(), kTau);
  _beat = std::fmod(_beat + kTau * kBeatsPerSecond * Time::Delta(), kTau);

  const float length = Owner().LocalScale().z;
  const Vec3 tail = PathAt(-length / 2);
  const Vec3 middle = PathAt(0);
  const Vec3 head = PathAt(length / 2);
  const Quat heading = LookRotation(head - tail, {middle.x, middle.y, 0});
  const float sag = glm::dot(middle - (head + tail) / 2.0f, heading * kUp) / length;
  // Bend lowers the spine by _arch / 8 at its ends, z = -0.5 and 0.5, so a sag of 0.01 needs an
  // arch of 0.08.
  _arch = 8 * sag;

  Owner().SetLocalPosition(middle);
  Owner().SetLocalRotation(
      heading * AngleAxis(roll + kRollSwing * std::sin(2 * angle + leapPhase), kForward));
}

Vec3 Swimmer::Bend(Vec3 point) const {
  const auto spine = [this](float z) {
    // 0 at the still point and 1 at the tail, z = -0.5; squared, it leaves the nose a ninth of the
    // tail's swing.
    const float reach = (kStillPoint - z) / (kStillPoint + 0.5f);
    const float wave = std::sin(_beat + leapPhase + kWaveLag * z);
    return kTailSwing * reach * reach * wave - _arch * z * z / 2;
  };
  constexpr float kStep = 0.01f;
  const float height = spine(point.z);
  // At right angles to the spine, so that cross sections tilt with it and keep their height.
  const Vec3 back = glm::normalize(Vec3{0, kStep, height - spine(point.z + kStep)});
  return Vec3{point.x, height, point.z} + back * point.y;
}

}  // namespace aurelith
