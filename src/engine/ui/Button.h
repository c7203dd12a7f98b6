#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace engine {

class Image;

/// Raises `onClick` when it is tapped. It needs no graphic to be touched, and `touchPadding` lets
/// it reach beyond what is drawn. It lights up under the mouse and gives way under a finger.
class Button final : public Control {
 public:
  explicit Button(Action action = {}) { onClick.Add(std::move(action)); }

  Event<> onClick;
  /// While false it is dimmed, and swallows its taps.
  bool interactable = true;
  /// The image that lights up; by default the one on the same object.
  Ref<Image> face;
  /// Over the face while pressed; half as strong under the mouse.
  Color highlight = kWhite.WithAlpha(0.14f);
  /// False for a button that shows nothing of a press, such as the dimmed space around a panel.
  bool showsFeedback = true;

 private:
  void OnHover(bool over) override;
  void OnPress(Vec2 pixel) override;
  void OnHold(Vec2 pixel, bool over) override;
  void OnRelease(bool tapped) override;
  void OnDisable() override;
  void Affect(Placement& placement) const override;

  void StartFeedback();
  Routine cFeedback();
  void LightFace();

  bool _hovered = false;
  bool _pressed = false;
  bool _animating = false;
  float _hover = 0;  ///< From 0 to 1, following `_hovered`.
  float _press = 0;
};

}  // namespace engine
