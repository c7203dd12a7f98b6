/*
 * Grows pooled rings, each in its own routine, which starts the next ring at a set share of its
 * growth while `_looping` holds. A ring moves from `_ringPool` to `_activeRings` in `GetRing` and
 * back in `ReturnRing`.
 */
#include "app/scanners/RingPulser.h"

#include <algorithm>

namespace aurelith {

namespace {

constexpr int kPooledRings = 10;

/// Bounds the rings of one chain, which may all start within one long frame.
constexpr float kSmallestSpacing = 0.02f;

}  // namespace

void RingPulser::OnCreate() {
  // Kept before any pulse, so that `StartPulse` can undo `UpdateSpeed` and `UpdateScale`.
  _basePulseSpeed = _pulseSpeed;
  _baseEndScale = _endScale;
  for (int i = 0; i < kPooledRings; ++i) _ringPool.emplace_back(AddNewRing());
  if (_pulseOnAwake) StartPulse();
}

void RingPulser::OnDisable() {
  // Stopped routines no longer return their rings, so that is done for them afterwards.
  StopAllRoutines();
  ReturnAllRings();
}

void RingPulser::StartPulse() {
  if (!Owner().IsActive()) return;
  _pulseSpeed = _basePulseSpeed;
  _endScale = _baseEndScale;
  _looping = true;
  PulseRing(0);
}

void RingPulser::PulseRing(float startPctOffset) {
  if (!Owner().IsActive()) return;
  StartRoutine(cAnimatePulse(GetRing(), startPctOffset + GrowthInThisFrame()));
}

Routine RingPulser::cAnimatePulse(Ref<Object> ring, float share) {
  const Vec3 base = Owner().LocalScale();
  for (bool chained = false;; share += GrowthInThisFrame()) {
    ring->SetLocalScale(Lerp(base, Vec3{_endScale}, Clamp01(share)));

    const float spacing = std::max(kSmallestSpacing, _createNewRingAtPct);
    // With a spacing of 0.5, a ring at 0.53 starts its successor at 0.03. `chained` limits each
    // ring to one successor.
    if (_looping && !chained && share > spacing) {
      chained = true;
      // The overshoot is all that the next ring grows in this frame, which keeps the spacing exact.
      StartRoutine(cAnimatePulse(GetRing(), Clamp01(share - spacing)));
    }

    // A negative speed would otherwise keep the ring for good.
    if (share < 0) break;
    co_await NextFrame{};
    // Tested after the wait, so that the full-grown ring is still shown for one frame.
    if (share >= 1) break;
  }
  ring->SetLocalScale(base);
  ReturnRing(*ring);
}

Object& RingPulser::GetRing() {
  // More than ten rings at once enlarge the pool for good.
  if (_ringPool.empty()) _ringPool.emplace_back(AddNewRing());
  Object& ring = *_ringPool.back();
  _ringPool.pop_back();
  ring.SetLocalScale(1);
  ring.Show();
  _activeRings.emplace_back(ring);
  return ring;
}

Object& RingPulser::AddNewRing() {
  Object& ring = _baseRing.Instantiate(&Owner());
  ring.Hide();
  ring.SetLocalPosition({});
  ring.SetLocalScale(1);
  return ring;
}

void RingPulser::ReturnRing(Object& ring) {
  ring.Hide();
  std::erase(_activeRings, Ref<Object>(ring));
  _ringPool.emplace_back(ring);
}

// Ends because `ReturnRing` removes the ring from `_activeRings`.
void RingPulser::ReturnAllRings() {
  while (!_activeRings.empty()) ReturnRing(*_activeRings.back());
}

}  // namespace aurelith
