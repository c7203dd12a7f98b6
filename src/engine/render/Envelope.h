#pragma once

#include <optional>

#include "engine/core/Field.h"
#include "engine/core/Math.h"
#include "engine/render/Listed.h"
#include "engine/render/Presence.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Gradient.h"

namespace engine {

/// How a thing arrives, breathes or leaves. From each enabling it runs through its curves, whose
/// times go from 0 to 1 over `duration`; it holds their first values before and their last after.
/// The looks of several envelopes multiply, but only one on an object may move it.
class Envelope final : public Listed<Envelope> {
 public:
  float delay = 0;     ///< Seconds.
  float duration = 1;  ///< Seconds.
  bool loop = false;
  float phase = 0;  ///< The share of `duration` by which it is ahead.

  // ---- Looks, of everything on and below its object
  std::optional<Curve> opacity;
  Gradient tint;
  /// The share of each line that is drawn, from its first point.
  std::optional<Curve> drawn;

  // ---- Moves, from where its object stood at creation
  std::optional<Curve> size;  ///< Multiplies the scale.
  Vec3 turn;                  ///< Euler degrees about the object's own axes, where `way` is 1.
  Vec3 shift;                 ///< In the parent's space, where `way` is 1.
  Curve way = Ease::InOut;

  /// Of the `LiquidVolume` on its object.
  std::optional<Curve> level;

  static constexpr auto Fields() {
    using T = Envelope;
    return std::tuple{
        Field{"delay", &T::delay}, Field{"duration", &T::duration}, Field{"loop", &T::loop},
        Field{"phase", &T::phase}, Field{"opacity", &T::opacity},   Field{"tint", &T::tint},
        Field{"drawn", &T::drawn}, Field{"size", &T::size},         Field{"turn", &T::turn},
        Field{"shift", &T::shift}, Field{"way", &T::way},           Field{"level", &T::level}};
  }

  Presence CurrentPresence() const;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  float Progress() const;
  void Pose() const;

  Vec3 _restPosition;
  Quat _restRotation;
  Vec3 _restScale;
  double _age = 0;
};

}  // namespace engine
