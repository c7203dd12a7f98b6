#pragma once

#include <memory>
#include <string>

#include "app/scanners/ColorPulse.h"

namespace aurelith {

/// The endless rotation of a ring.
struct RadialRotatePulseSO {
  float _duration = 1;  ///< Seconds for one turn.
  Vec3 _rotateV3;       ///< The Euler angles of one turn.
  Curve _animationCurve;

  static constexpr auto Fields() {
    return std::tuple{Field{"_duration", &RadialRotatePulseSO::_duration},
                      Field{"_rotateV3", &RadialRotatePulseSO::_rotateV3},
                      Field{"_animationCurve", &RadialRotatePulseSO::_animationCurve}};
  }
};

/// How a `RadialCreator` wants all of its rings.
struct RadialOptions {
  float baseRadsOffset = 0;
  bool flipNormal = false;
  bool combineMeshes = false;
};

/// Describes one ring, which lies in the x-y plane of its parent.
class RadialComponentSO {
 public:
  virtual ~RadialComponentSO() = default;

  std::string name = "Ring";
  std::shared_ptr<ColorPulseSO> _colorPulseSO;  ///< For each mesh of the ring; may be empty.
  float _colorPulse_delay = 0;                  ///< Seconds.
  bool _movePulse = false;                      ///< Whether the ring turns.
  RadialRotatePulseSO _radialRotatePulse;

  static constexpr auto Fields() {
    return std::tuple{Field{"name", &RadialComponentSO::name},
                      Field{"_colorPulseSO", &RadialComponentSO::_colorPulseSO},
                      Field{"_colorPulse_delay", &RadialComponentSO::_colorPulse_delay},
                      Field{"_movePulse", &RadialComponentSO::_movePulse},
                      Field{"_radialRotatePulse", &RadialComponentSO::_radialRotatePulse}};
  }

  /// Adds the ring as one child of `parent`, named after this.
  virtual void CreateRadialComponent(Object& /*parent*/, const RadialOptions& /*options*/) {}

 protected:
  /// The object that holds the ring's pieces and turns them.
  Object& AddGroup(Object& parent, bool mirrorRotation) const;
};

}  // namespace aurelith
