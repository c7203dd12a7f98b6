/*
 * Starts the spoken tutorial and stores the user's wish not to be asked about it.
 */
#include "app/shell/TutorialManager.h"

#include "app/playback/VoiceAudioManager.h"
#include "engine/core/Outside.h"
#include "platform/StoredSettings.h"

namespace aurelith {

void TutorialManager::StartBaseTutorial() {
  TutorialManager& self = Instance();
  self._baseTutorialPhase = 0;
  // SetupTutorial drops a step's earlier listener first, so starting the tutorial again does not
  // make a step speak twice per press.
  for (Tutorial& step : self._introTutorials) step.SetupTutorial(self);
  VoiceAudioManager::PlayAudio(self._introTutorials.at(0)._baseTutorialClip, 0);
}

void TutorialManager::IsThisFirstTime() {
  VoiceAudioManager::PlayAudio("Tutorial_firstStartUp", 0);
}

void TutorialManager::Never() { Outside::Stored().SetInt(ASK_TO_SHOW_INTRO, 1); }

}  // namespace aurelith
