/*
 * Places copies of a template at equal steps around a circle, under one group that can turn them
 * together.
 */
#include "app/scanners/RadialGameObjectSO.h"

#include <cmath>

namespace aurelith {

void RadialGameObjectSO::CreateRadialComponent(Object& parent, const RadialOptions& options) {
  Object& group = AddGroup(parent, /*mirrorRotation=*/false);
  for (int i = 0; i < _numObjects; ++i) {
    // With 4 copies and an offset of 0.5, the first stands at 45 degrees and the next at 135.
    const float turn =
        (static_cast<float>(i) + _rotationOffset) * kTau / static_cast<float>(_numObjects);
    const float angle = turn + options.baseRadsOffset;

    Object& copy = _gameObjectPrefab.Instantiate(&group);
    copy.SetName(fmt::format("{}_{:03}", _gameObjectPrefab.name, i));
    copy.SetLocalPosition({_radius * std::cos(angle), _radius * std::sin(angle), _zDepth});
    copy.SetLocalScale(copy.LocalScale() * _scale);
    // The base rotation must come first, as it would overwrite the turn.
    copy.SetLocalRotation(Euler(_baseRotation));
    copy.Rotate(kForward, glm::degrees(turn), Space::World);
  }
}

}  // namespace aurelith
