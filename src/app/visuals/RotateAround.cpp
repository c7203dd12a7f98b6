/*
 * Leaves all the turning to one looping tween that reads the fields in `OnStart`, so
 * `CreateComponent` fills them right after adding the component, before its first frame.
 */
#include "app/visuals/RotateAround.h"

#include "engine/tween/Tween.h"

namespace aurelith {

RotateAround& RotateAround::CreateComponent(Object& object, Vec3 amount, float duration,
                                            Curve curve) {
  auto& rotation = object.Add<RotateAround>();
  rotation._axis = amount;
  rotation._duration = duration;
  rotation.animationCurve = std::move(curve);
  return rotation;
}

void RotateAround::OnStart() {
  Tween::RotateBy(Owner(), _axis,
                  {.duration = _duration, .ease = animationCurve, .loop = Loop::Restart});
}

}  // namespace aurelith
