/*
 * Speaks a line at the next press of a button, by a listener that is removed once the line has
 * been requested.
 */
#include "app/shell/Tutorial.h"

#include "app/playback/VoiceAudioManager.h"
#include "engine/ui/Button.h"

namespace aurelith {

void Tutorial::SetupTutorial(const Component& owner) {
  if (!_buttonTrigger) return;
  Disarm();
  _listener = _buttonTrigger->onClick.Add(Bind(owner, [this] { PlayTutorial(); }));
}

void Tutorial::PlayTutorial() {
  VoiceAudioManager::PlayAudio(_baseTutorialClip, _delay);
  Disarm();
}

void Tutorial::Disarm() {
  // Resetting the id along with the removal lets Disarm run repeatedly, as in a first
  // SetupTutorial, where it is still None.
  if (_buttonTrigger) _buttonTrigger->onClick.Remove(std::exchange(_listener, ListenerId::None));
}

}  // namespace aurelith
