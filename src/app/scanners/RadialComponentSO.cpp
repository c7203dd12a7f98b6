/*
 * Adds the object that groups a ring's pieces and, if `_movePulse` is set, turns it, with the
 * angles negated for a mirrored ring.
 */
#include "app/scanners/RadialComponentSO.h"

#include "app/visuals/RotateAround.h"

namespace aurelith {

Object& RadialComponentSO::AddGroup(Object& parent, bool mirrorRotation) const {
  Object& group = parent.AddChild(name);
  if (_movePulse) {
    const RadialRotatePulseSO& turn = _radialRotatePulse;
    RotateAround::CreateComponent(group, mirrorRotation ? -turn._rotateV3 : turn._rotateV3,
                                  turn._duration, turn._animationCurve);
  }
  return group;
}

}  // namespace aurelith
