/*
 * Runs the exchange around an intention: a popup asks for it, a box shows it, and the box goes
 * when it is dismissed. `SetAnIntention` stores the type and the action and opens the popup, whose
 * button leads to `IntentionSetCallback`. That shows the box if text was typed, then runs the
 * action. Later calls move the box or slide it out, and `ClearIntention` resets the state at the
 * end of the slide.
 */
#include "app/catalogue/IntentionManager.h"

#include "app/playback/MediaPlayerManager.h"
#include "app/playback/VoiceAudioManager.h"
#include "app/shell/PopupManager.h"
#include "app/widgets/UITransitionHelper.h"
#include "engine/ui/InputField.h"

namespace aurelith {
namespace {

void Prompt(const std::string& request, const std::string& voiceLine) {
  PopupManager::ShowPopupWithInputFieldsAndCallback(
      "INTENTION", {request}, {"intention goes here"}, {"Set Intention"},
      {&IntentionManager::IntentionSetCallback}, /*ShowBack=*/false);
  VoiceAudioManager::PlayAudio(voiceLine, 0);
}

}  // namespace

void IntentionManager::SetAnIntention(IntentionType intentionType, Action callback) {
  // Emptied first, so that the action of a prompt that was never answered does not run with this
  // one.
  Instance().intentionSetCallback.RemoveAll();
  Instance().intentionSetCallback.Add(std::move(callback));
  SetAnIntention(intentionType);
}

// This overload leaves the stored action as it is.
void IntentionManager::SetAnIntention(IntentionType intentionType) {
  IntentionManager& self = Instance();
  self._intentionType = intentionType;
  // The box's place is chosen before the popup opens, as the button shows the box without choosing
  // again.
  self.ChooseInPosition();
  switch (intentionType) {
    case IntentionType::FREQUENCY:
      return Prompt("Please Set an Intention for working with this Frequency",
                    self._pleaseSetIntention_frequency);
    case IntentionType::LIGHT_PACKET:
      return Prompt("Please Set an Intention for working with this Light Packet",
                    self._pleaseSetIntention_lightPacket);
    case IntentionType::AQUA_PLASMA_PYRAMIDS:
      return Prompt("Please Set an Intention for working with the Aqua Plasma Waves",
                    self._pleaseSetIntention);
  }
}

void IntentionManager::IntentionSetCallback() {
  IntentionManager& self = Instance();
  const std::string intention = PopupManager::GetInputFieldText(0);
  self._intentionInputField->SetText(intention);
  if (!intention.empty()) {
    ShowIntention();
    self._intentionSet = true;
  }
  // Comes last, so that after typed text the action finds `IsIntentionSet` already true, and can
  // open a new prompt.
  self.intentionSetCallback.RaiseOnce();
}

void IntentionManager::ShowIntention() {
  Instance().Owner().Show();
  Instance().uITransitionHelper->AnimateIn();
}

void IntentionManager::UpdateIntentionPosition() {
  IntentionManager& self = Instance();
  if (!self._intentionSet) return;
  if (MediaPlayerManager::IsOpen()) {
    self.ChooseInPosition();
    self.uITransitionHelper->AnimateToIn();
  } else {
    self.SlideOutAndClear();
  }
}

void IntentionManager::HideAndClearIntention(IntentionType intentionType) {
  // The type is that of the last prompt, answered or not.
  if (intentionType == Instance()._intentionType) HideAndClearIntentionRegardlessOfType();
}

void IntentionManager::HideAndClearIntentionRegardlessOfType() {
  Log::Info("hiding intention");
  Instance().SlideOutAndClear();
}

void IntentionManager::ClearIntention() {
  Instance()._intentionSet = false;
  Instance().Owner().Hide();
}

void IntentionManager::ChooseInPosition() {
  uITransitionHelper->_inV2 = {0, MediaPlayerManager::IsOpen() ? inYFrequency : inYNormal};
}

void IntentionManager::SlideOutAndClear() {
  // The flag and the object are reset by the callback, not here, since hiding the box at once
  // would cut the slide short.
  uITransitionHelper->AnimateOut(Bind(*this, &IntentionManager::ClearIntention));
}

}  // namespace aurelith
