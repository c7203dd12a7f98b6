#pragma once

#include "app/widgets/Panel.h"

namespace engine {
class Text;
}

namespace aurelith {

/// The settings panel. Unlike a feature panel, it leaves the pinch zoom as it is.
class SettingsManager : public Single<SettingsManager, Panel> {
 public:
  Ref<Text> _fullscreenText;
  Ref<Text> _pictureQualityText;
  Ref<Text> _graphicsLevelText;

  /// Makes every label show the value that is in force.
  void UpdateTexts();

  static void Quit();
  /// Runs the whole start-up again.
  static void Restart();

 private:
  void OnEnable() override { UpdateTexts(); }

  void UpdateFullscreenText();
};

}  // namespace aurelith
