/*
 * Fills the labels of the settings panel with values read from the device, the camera control and
 * the graphics settings, and passes quit and restart on to the engine. The labels hold no state of
 * their own, so a change made while the panel is open needs another call to UpdateTexts.
 */
#include "app/shell/SettingsManager.h"

#include "app/globe/CameraControl.h"
#include "engine/Application.h"
#include "engine/assets/Scenes.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"
#include "platform/Device.h"

namespace aurelith {
namespace {

// The enum's value is the index, so the names must keep the enum's order: 1 gives "MEDIUM", and 4
// or more throws.
std::string NameOf(CameraControl::PostProcessingQuality quality) {
  constexpr std::array kNames{"HIGH", "MEDIUM", "LOW", "NONE"};
  return kNames.at(static_cast<std::size_t>(quality));
}

}  // namespace

void SettingsManager::UpdateTexts() {
  UpdateFullscreenText();
  _pictureQualityText->SetText(NameOf(CameraControl::Instance().PictureQuality()));
  _graphicsLevelText->SetText(platform::Culture().ToUpper(Graphics::Quality().name));
}

void SettingsManager::UpdateFullscreenText() {
  _fullscreenText->SetText(Outside::Device().IsFullscreen() ? "FULLSCREEN" : "WINDOWED");
}

void SettingsManager::Quit() { Application::Quit(); }

void SettingsManager::Restart() { Scenes::ReloadMain(); }

}  // namespace aurelith
