#pragma once

#include <vector>

#include "app/Engine.h"

namespace aurelith {

/// Sends out rings that grow from the pulser's own scale to `_endScale`. While it loops, each ring
/// starts the next. Rings are its children, and are reused.
class RingPulser : public Component {
 public:
  Template _baseRing;
  float _endScale = 2;
  float _pulseSpeed = 0.5f;  ///< The share of its growth that a ring does in a second.
  /// The share at which a ring starts the next; less than a fiftieth counts as a fiftieth.
  float _createNewRingAtPct = 0.5f;
  bool _pulseOnAwake = false;

  static constexpr auto Fields() {
    return std::tuple{Field{"_baseRing", &RingPulser::_baseRing},
                      Field{"_endScale", &RingPulser::_endScale},
                      Field{"_pulseSpeed", &RingPulser::_pulseSpeed},
                      Field{"_createNewRingAtPct", &RingPulser::_createNewRingAtPct},
                      Field{"_pulseOnAwake", &RingPulser::_pulseOnAwake}};
  }

  /// Starts a chain of rings, beside any that is under way, with the speed and end scale that the
  /// pulser was created with. Does nothing while it is hidden.
  void StartPulse();
  /// The rings under way finish; none follows.
  void EndPulse() { _looping = false; }
  void EndPulseOutward() { EndPulse(); }

  /// The rings under way follow at once.
  void UpdateSpeed(float speed) { _pulseSpeed = speed; }
  void UpdateScale(float scale) { _endScale = scale; }

  /// Sends out a ring that has already done that share of its growth.
  void PulseRing(float startPctOffset);

 private:
  void OnCreate() override;
  void OnDisable() override;

  Routine cAnimatePulse(Ref<Object> ring, float share);
  float GrowthInThisFrame() const { return _pulseSpeed * Time::Delta(); }

  Object& GetRing();
  Object& AddNewRing();
  void ReturnRing(Object& ring);
  void ReturnAllRings();

  float _baseEndScale = 0;
  float _basePulseSpeed = 0;
  bool _looping = false;
  std::vector<Ref<Object>> _ringPool;
  std::vector<Ref<Object>> _activeRings;
};

}  // namespace aurelith
