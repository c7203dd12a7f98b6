#pragma once

#include "app/scanners/RadialComponentSO.h"

namespace aurelith {

/// A ring of copies of a template, each turned about the world's z axis by its place in the ring.
class RadialGameObjectSO : public RadialComponentSO {
 public:
  int _numObjects = 0;
  float _rotationOffset = 0;  ///< In steps from one copy to the next.
  float _zDepth = 0;
  float _radius = 1;
  float _scale = 1;    ///< Multiplies the template's own.
  Vec3 _baseRotation;  ///< Euler degrees, before the turn.
  Template _gameObjectPrefab;

  static constexpr auto Fields() {
    return std::tuple{Field{"_numObjects", &RadialGameObjectSO::_numObjects},
                      Field{"_rotationOffset", &RadialGameObjectSO::_rotationOffset},
                      Field{"_zDepth", &RadialGameObjectSO::_zDepth},
                      Field{"_radius", &RadialGameObjectSO::_radius},
                      Field{"_scale", &RadialGameObjectSO::_scale},
                      Field{"_baseRotation", &RadialGameObjectSO::_baseRotation},
                      Field{"_gameObjectPrefab", &RadialGameObjectSO::_gameObjectPrefab}};
  }

  void CreateRadialComponent(Object& parent, const RadialOptions& options) override;
};

}  // namespace aurelith
