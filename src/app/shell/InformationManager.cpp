/*
 * Shows one of two information sections at a time and plays its voice clip. `_state` outlives
 * closing, so `Open` speaks for the section shown last.
 */
#include "app/shell/InformationManager.h"

#include "app/playback/VoiceAudioManager.h"

namespace aurelith {

void InformationManager::OnCreate() {
  FeaturePanel::OnCreate();
  // Has to agree with the initial `_state`, because `SetState` hides only the section it believes
  // current.
  _generalInformation->Show();
  _tutorial->Hide();
}

void InformationManager::Open() {
  FeaturePanel::Open();
  PlayVoiceForCurrentState();
}

void InformationManager::Close() {
  VoiceAudioManager::StopPlaying();
  FeaturePanel::Close();
}

void InformationManager::SetState(InformationSection section) {
  Log::Info("{} False", AtOverview() ? "GENERAL" : "TUTORIAL");
  // `CurrentSection` depends on `_state`, so the old section is hidden before the assignment and
  // the new one shown after it.
  CurrentSection().Hide();
  _state = section;
  CurrentSection().Show();
  PlayVoiceForCurrentState();
}

void InformationManager::PlayVoiceForCurrentState() {
  VoiceAudioManager::PlayAudio(AtOverview() ? _informationClip : _tutorialClip, 0);
}

}  // namespace aurelith
