/*
 * Fills a light-packet row and answers its two controls: one opens a popup with the packet's text,
 * the other closes the panel, each after a call to `StarSinging`.
 */
#include "app/catalogue/LightPacketButton.h"

#include "app/playback/StarSinging.h"
#include "app/shell/MasterUI.h"
#include "app/shell/PopupManager.h"
#include "engine/ui/Text.h"

namespace aurelith {

void LightPacketButton::Setup(LightPacket lightPacket) {
  // Kept because `ToggleFlyout` reads its texts later.
  _lightPacket = std::move(lightPacket);
  Owner().SetName(_lightPacket._buttonText);
  _mainText->SetText(_lightPacket._buttonText);
}

void LightPacketButton::ToggleFlyout() {
  StarSinging::PlayRandomOpenButton();
  PopupManager::ShowPopup(_lightPacket._buttonText, _lightPacket._informationText,
                          /*ShowBack=*/true);
}

void LightPacketButton::ActivateLightPacket() {
  StarSinging::PlayRandomOpenButton();
  MasterUI::sCloseLightPackets();
}

}  // namespace aurelith
