/*
 * Builds the settings panel: display settings that step through their values, then the privacy
 * policy, restart and quit. The `SettingsManager` goes on the panel's root before the rows,
 * because the value rows bind to it and leave it their labels. A click on a value row changes the
 * setting and then has the manager write the labels again. The caller gets an empty footer column
 * to fill.
 */
#include "app/Settings.h"
#include "app/globe/CameraControl.h"
#include "app/shell/MasterUI.h"
#include "app/shell/PopupManager.h"
#include "app/shell/ResolutionHelper.h"
#include "app/shell/SettingsManager.h"
#include "scenes/kit/Panels.h"
#include "scenes/screens/Screens.h"

namespace aurelith {
namespace {

constexpr const char* kPrivacyNote =
    "Your playlists, the messages you have read and a log of the last run are kept on this device."
    "\n\nAurelith downloads its catalogue, its places and its news. It sends something about you "
    "only when you send a form yourself.";

void ShowPrivacyPolicy() {
  // Without a configured address, the built-in note is shown in a popup instead of a page being
  // opened.
  if (CurrentSettings::Get().PrivacyPolicyUrl.empty()) {
    PopupManager::ShowPopup("Privacy", kPrivacyNote, true);
  } else {
    MasterUI::OpenPrivacyPolicy();
  }
}

/// A row that steps through the values of a setting. Returns the label of the value.
Text& ValueRow(Rect& list, SettingsManager& settings, const IconShape& icon,
               const std::string& label, Action step) {
  Button& row = RaisedRow(list, icon, label, std::move(step));
  // Added after `step`, so that the labels are read from the setting as it stands after the
  // change.
  row.onClick.Add(Bind(settings, &SettingsManager::UpdateTexts));
  // Empty at first. The caller must store the label in the manager, which supplies the words
  // through `UpdateTexts`.
  return Label(row.Area(), "", Theme::kValue, Theme::kAccent);
}

void BuildDisplayRows(Rect& list, SettingsManager& settings) {
  CameraControl& camera = CameraControl::Instance();
  Caption(list, "DISPLAY");
  settings._fullscreenText =
      ValueRow(list, settings, Icons::kFullscreen, "Screen",
               Bind(ResolutionHelper::Instance(), &ResolutionHelper::ToggleWindowedFullscreen));
  settings._pictureQualityText = ValueRow(list, settings, Icons::kSpark, "Picture quality",
                                          Bind(camera, &CameraControl::TogglePostProcessing));
  settings._graphicsLevelText = ValueRow(list, settings, Icons::kLevels, "Graphics level",
                                         Bind(camera, &CameraControl::ChangeQualityLevel));
  Note(list,
       "Picture quality sets the glow and the smooth edges. The graphics level sets how finely "
       "scenes are drawn. Lower either one if the motion stutters.");
}

}  // namespace

Rect& BuildSettings(const Layers& layers) {
  MasterUI& ui = MasterUI::Instance();
  const PanelParts panel =
      SidePanel(layers.settings, "Settings", Bind(ui, &MasterUI::CloseSettings));
  // The rows below bind to this component, so it has to exist before them and last as long as they
  // do.
  auto& settings = panel.root.Add<SettingsManager>();
  ui._settingsMenuManager = settings;

  BuildDisplayRows(panel.list, settings);
  Caption(panel.list, "APP");
  RaisedRow(panel.list, Icons::kShield, "Privacy policy", &ShowPrivacyPolicy);
  RaisedRow(panel.list, Icons::kRestart, "Restart", &SettingsManager::Restart);
  RaisedRow(panel.list, Icons::kPower, "Quit", &SettingsManager::Quit);
  return Column(panel.column, "Footer", {.padding = {.left = 4}});
}

}  // namespace aurelith
