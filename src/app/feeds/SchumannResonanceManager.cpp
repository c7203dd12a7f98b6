/*
 * Plays a random open or close sound and then starts the matching animation of the panel, keeping
 * no state of its own.
 */
#include "app/feeds/SchumannResonanceManager.h"

#include "app/playback/StarSinging.h"
#include "app/widgets/UITransitionHelper.h"

namespace aurelith {

void SchumannResonanceManager::Show() {
  StarSinging::PlayRandomOpenButton();
  uITransitionHelper->AnimateIn();
}

void SchumannResonanceManager::Hide() {
  StarSinging::PlayRandomCloseButton();
  uITransitionHelper->AnimateOut();
}

}  // namespace aurelith
