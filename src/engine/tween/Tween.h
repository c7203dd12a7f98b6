#pragma once

#include <type_traits>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

/// Starts tweens: `Tween::LocalScale(cube, Vec3{0}, {.duration = 1, .ease = Ease::In})`. Those with
/// a target start from the value that it has when their delay has passed.
namespace engine::Tween {

/// Hands `step` a number, vector or colour on its way from `from` to `to`, for as long as `owner`
/// lives. It replaces no other tween.
template <class T, class Step>
TweenHandle Value(const Tracked& owner, T from, std::type_identity_t<T> to, Step step,
                  TweenOptions options) {
  return Tweens::Current().Start(owner, TweenProperty::None, std::move(options), [=] {
    return [=](float progress, int) { step(Lerp(from, to, progress)); };
  });
}

/// Moves what `get` reads and `set` writes on `target` to `to`.
template <class Target, class T, class Get, class Set>
TweenHandle Property(Target& target, TweenProperty property, Get get, Set set, T to,
                     TweenOptions options) {
  return Tweens::Current().Start(target, property, std::move(options), [=, &target] {
    const T from = std::invoke(get, target);
    return
        [=, &target](float progress, int) { std::invoke(set, target, Lerp(from, to, progress)); };
  });
}

TweenHandle LocalPosition(Object& object, Vec3 to, TweenOptions options);
TweenHandle LocalScale(Object& object, Vec3 to, TweenOptions options);

/// Blends the Euler angles themselves, so 1080 is three whole turns.
TweenHandle LocalRotation(Object& object, Vec3 toAngles, TweenOptions options);

/// Turns by Euler angles about its own axes. With `Loop::Restart` each pass goes on from where the
/// one before ended.
TweenHandle RotateBy(Object& object, Vec3 angles, TweenOptions options);

/// For an interface rectangle.
template <class Rect>
TweenHandle AnchoredPosition(Rect& rect, Vec2 to, TweenOptions options) {
  return Property(rect, TweenProperty::Position, &Rect::AnchoredPosition,
                  &Rect::SetAnchoredPosition, to, std::move(options));
}

/// For anything with a public `color`.
template <class Graphic>
TweenHandle Color(Graphic& graphic, engine::Color to, TweenOptions options) {
  const auto set = [](Graphic& target, engine::Color color) { target.color = color; };
  return Property(graphic, TweenProperty::Color, &Graphic::color, set, to, std::move(options));
}

/// For an audio player.
template <class Player>
TweenHandle Volume(Player& player, float to, TweenOptions options) {
  return Property(player, TweenProperty::Volume, &Player::Volume, &Player::SetVolume, to,
                  std::move(options));
}

}  // namespace engine::Tween
