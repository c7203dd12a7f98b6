#pragma once

#include "app/Engine.h"
#include "engine/tween/Gradient.h"

namespace aurelith {

/// Gives the mesh renderer on its object a sphere that faces inwards and is coloured by latitude.
/// A renderer that has no mesh at creation gets it then.
class DynaSphere final : public Component {
 public:
  float _radius = 1;
  /// From top to bottom.
  Gradient _skyGradient;
  /// Segments around, and rings between the poles; each from 1 to `kFinest`.
  int nbLong = 24;
  int nbLat = 16;

  static constexpr int kFinest = 256;

  static constexpr auto Fields() {
    return std::tuple{Field{"_radius", &DynaSphere::_radius},
                      Field{"_skyGradient", &DynaSphere::_skyGradient},
                      Field{"nbLong", &DynaSphere::nbLong}, Field{"nbLat", &DynaSphere::nbLat}};
  }

  /// Replaces the mesh. With a resolution out of range it logs that and builds nothing.
  void GenerateSkySphere();

 private:
  void OnCreate() override;
};

}  // namespace aurelith
