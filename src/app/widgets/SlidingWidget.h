#pragma once

#include "app/Engine.h"

namespace aurelith {

class UITransitionHelper;

/// A widget that slides in and out and knows where in that motion it is.
class SlidingWidget : public Component {
 public:
  enum class CurrentState { Hidden, Showing, Shown, Hiding };

  Ref<UITransitionHelper> uiTransitionHelper;
  CurrentState currentState = CurrentState::Hidden;

  /// Always slides in from the hidden place, also when the widget is shown already.
  void Show();
  void Hide();

  /// Does nothing during a slide.
  virtual void ShowHideToggle();

 private:
  void Shown() { currentState = CurrentState::Shown; }
  void Hidden() { currentState = CurrentState::Hidden; }
};

}  // namespace aurelith
