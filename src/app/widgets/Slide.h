#pragma once

#include "app/Engine.h"

namespace engine {
class Rect;
}  // namespace engine

/// The motion that every panel and popup shares.
namespace aurelith::Slide {

inline constexpr float kTime = 0.3f;

/// From where it stands, quickly at first. Each slide replaces the one that is running on the same
/// rectangle, whose `then` never runs.
void In(Rect& rect, Vec2 to, Action then = {});
/// From where it stands, slowly at first.
void Out(Rect& rect, Vec2 to, Action then = {});

/// Hands `step` the colours of a background's fade, for as long as a slide takes.
void Fade(const Component& owner, Color from, Color to, const Callback<Color>& step);

}  // namespace aurelith::Slide
