#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Roster.h"

namespace engine {

/// A shape that rays can hit while it is live. Colliders do not push each other.
class Collider : public Component {
 public:
  /// A box along the world's axes.
  struct Bounds {
    Vec3 center;
    Vec3 extents;  ///< Half its size.
  };

  /// The middle of the shape, in the object's own space.
  Vec3 center;

  virtual Bounds WorldBounds() const = 0;

  /// How far along `ray` it enters the shape; nothing when it misses or starts inside.
  virtual std::optional<float> Intersect(const Ray& ray) const = 0;

 private:
  void OnEnable() override { _seat.Take(*this); }
  void OnDisable() override { _seat.Leave(); }

  Roster<Collider>::Seat _seat;
};

}  // namespace engine
