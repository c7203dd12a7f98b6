/*
 * Follows a slide through four states: Show and Hide set a moving state, and the helper's
 * completion callback sets the resting one, from which ShowHideToggle picks the direction.
 */
#include "app/widgets/SlidingWidget.h"

#include "app/widgets/UITransitionHelper.h"

namespace aurelith {

void SlidingWidget::Show() {
  uiTransitionHelper->AnimateIn(Bind(*this, &SlidingWidget::Shown));
  currentState = CurrentState::Showing;
}

void SlidingWidget::Hide() {
  uiTransitionHelper->AnimateOut(Bind(*this, &SlidingWidget::Hidden));
  currentState = CurrentState::Hiding;
}

void SlidingWidget::ShowHideToggle() {
  if (currentState == CurrentState::Shown) {
    Hide();
  } else if (currentState == CurrentState::Hidden) {
    Show();
  }
}

}  // namespace aurelith
