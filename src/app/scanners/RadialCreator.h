#pragma once

#include <memory>
#include <vector>

#include "app/scanners/RadialComponentSO.h"

namespace engine {
class Mesh;
}

namespace aurelith {

/// Builds rings as the only children of its object.
class RadialCreator : public Component {
 public:
  float _baseRadsOffset = 0;  ///< Turns every ring, in radians.
  /// Slices face -z; this makes them face +z, and turn the other way round.
  bool _flipNormal = false;
  bool _combineChildrenInRings = false;  ///< One mesh for each ring of slices.
  std::shared_ptr<ColorPulseSO> _colorPurlseSO;
  std::vector<std::shared_ptr<RadialComponentSO>> _radialComponents;

  static constexpr auto Fields() {
    return std::tuple{Field{"_baseRadsOffset", &RadialCreator::_baseRadsOffset},
                      Field{"_flipNormal", &RadialCreator::_flipNormal},
                      Field{"_combineChildrenInRings", &RadialCreator::_combineChildrenInRings},
                      Field{"_colorPurlseSO", &RadialCreator::_colorPurlseSO},
                      Field{"_radialComponents", &RadialCreator::_radialComponents}};
  }

  /// Replaces what an earlier call has built.
  void CreateSlices();
  void ClearChildren() { Owner().DestroyChildren(); }

  /// Gives every ring `_colorPurlseSO`, from the next build on.
  void AttachGradientPulseToAllSlices();

  /// Does nothing: meshes are built at run time and never kept as files.
  void SaveMeshes(const std::vector<std::shared_ptr<Mesh>>& /*meshes*/) const {}
};

}  // namespace aurelith
