#pragma once

#include <optional>

#include "engine/core/Input.h"
#include "engine/core/Ref.h"

namespace engine {

class Control;
class ScrollView;

/// Hands touches, the mouse and the wheel to controls and scroll views. It follows one finger at a
/// time: the first that comes down on one of them.
class TouchRouter {
 public:
  void Update();

 private:
  void Begin(const Touch& touch);
  void Hold(Vec2 pixel);
  void End(bool tapped);
  void ReleaseControl(bool tapped);
  bool IsOverControl(Vec2 pixel) const;
  void UpdateHover();

  std::optional<int> _finger;
  Ref<Control> _pressed;
  Ref<Control> _hovered;
  Ref<ScrollView> _list;
  Vec2 _start;
  float _lastY = 0;
  bool _scrolling = false;
};

}  // namespace engine
