/*
 * Builds the tweens of an object's local transform. Those with a target go through `Property`,
 * which reads the start when the tween begins; `RotateBy` gives `Tweens` its own step, since it
 * turns onward from a start that it carries along. The steps hold the object by reference and
 * count on `Tweens` not to call them once it is gone.
 */
#include "engine/tween/Tween.h"

namespace engine::Tween {

TweenHandle LocalPosition(Object& object, Vec3 to, TweenOptions options) {
  return Property(object, TweenProperty::Position, &Object::LocalPosition,
                  &Object::SetLocalPosition, to, std::move(options));
}

TweenHandle LocalScale(Object& object, Vec3 to, TweenOptions options) {
  const auto set = [](Object& target, const Vec3& scale) { target.SetLocalScale(scale); };
  return Property(object, TweenProperty::Scale, &Object::LocalScale, set, to, std::move(options));
}

TweenHandle LocalRotation(Object& object, Vec3 toAngles, TweenOptions options) {
  // A quaternion does not count whole turns, so those made by an earlier tween are not in the
  // start angles.
  const auto get = [](const Object& target) { return EulerAngles(target.LocalRotation()); };
  const auto set = [](Object& target, const Vec3& angles) {
    target.SetLocalRotation(Euler(angles));
  };
  return Property(object, TweenProperty::Rotation, get, set, toAngles, std::move(options));
}

TweenHandle RotateBy(Object& object, Vec3 angles, TweenOptions options) {
  const bool accumulates = options.loop == Loop::Restart;
  return Tweens::Current().Start(object, TweenProperty::Rotation, std::move(options), [=, &object] {
    return [=, &object, start = object.LocalRotation(), current = 0](float progress,
                                                                     int pass) mutable {
      // A slow frame can skip passes, so the start turns by all of them at once: from pass 1 to 3
      // with 90 degrees, by 180.
      if (accumulates && pass != current) {
        const Quat turn = Euler(angles);
        start *= glm::angleAxis(glm::angle(turn) * static_cast<float>(pass - current),
                                glm::normalize(glm::axis(turn)));
        // Keeps rounding errors from building up over an endless loop.
        start = glm::normalize(start);
        current = pass;
      }
      object.SetLocalRotation(start * Euler(angles * progress));
    };
  });
}

}  // namespace engine::Tween
