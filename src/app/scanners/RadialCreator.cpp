/*
 * Builds the listed rings in order under one object, destroying its children first so that
 * repeated builds do not pile up.
 */
#include "app/scanners/RadialCreator.h"

namespace aurelith {

void RadialCreator::CreateSlices() {
  ClearChildren();
  const RadialOptions options{_baseRadsOffset, _flipNormal, _combineChildrenInRings};
  for (const auto& ring : _radialComponents) ring->CreateRadialComponent(Owner(), options);
}

void RadialCreator::AttachGradientPulseToAllSlices() {
  for (const auto& ring : _radialComponents) ring->_colorPulseSO = _colorPurlseSO;
}

}  // namespace aurelith
