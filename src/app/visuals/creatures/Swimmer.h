#pragma once

#include "app/Engine.h"

namespace aurelith {

/// Swims its object round the parent's z axis in a row of leaps, back outwards, as if the circle
/// were the surface of a sea. The object's scale is the swimmer's length.
class Swimmer : public Component {
 public:
  float radius = 1;
  float depth = 0;  ///< Along the parent's z.
  float speed = 1;  ///< Units per second along the circle.
  float angle = 0;  ///< Radians round the circle, clockwise from +y.
  float leapHeight = 0;
  float leapPhase = 0;  ///< Radians.
  /// Degrees about its own length. It rocks to and fro about this.
  float roll = 0;

  /// Where a point of a body of length 1 is while that follows the path and beats its tail.
  Vec3 Bend(Vec3 point) const;

 private:
  void OnUpdate() override;
  /// In the parent's space, `ahead` units further on.
  Vec3 PathAt(float ahead) const;

  /// How sharply the path curves towards the swimmer's belly, per length of its body.
  float _arch = 0;
  float _beat = 0;  ///< The tail's phase, in radians.
};

}  // namespace aurelith
