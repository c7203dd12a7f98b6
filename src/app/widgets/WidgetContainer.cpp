/*
 * Plays a closing or opening sound before the base class toggles, because toggling changes the
 * state that picks the sound.
 */
#include "app/widgets/WidgetContainer.h"

#include "app/playback/StarSinging.h"

namespace aurelith {

void WidgetContainer::ShowHideToggle() {
  if (currentState == CurrentState::Shown) StarSinging::PlayRandomCloseButton();
  if (currentState == CurrentState::Hidden) StarSinging::PlayRandomOpenButton();
  SlidingWidget::ShowHideToggle();
}

}  // namespace aurelith
