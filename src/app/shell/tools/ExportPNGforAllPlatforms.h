#pragma once

#include <string>
#include <vector>

#include "app/Engine.h"
#include "engine/render/Camera.h"

namespace aurelith {

struct ScreenshotTemplate {
  std::string name;  ///< Of the folder for these pictures.
  int resWidth = 0;  ///< Pixels.
  int resHeight = 0;
};

/// Writes what a camera sees to PNG files, one for each template, creating their folders.
class ExportPNGforAllPlatforms : public Component {
 public:
  Ref<Camera> myCamera;
  bool takeHiResShot = false;  ///< Set it to have the pictures taken in the next frame.
  std::string path;            ///< The folder above those of the templates.
  std::vector<ScreenshotTemplate> screenshots;
  std::string lastScreenshot;  ///< The latest result of `ScreenShotName`.

  /// Makes `path` the data folder.
  void pathSetter();

  /// The path of a picture that is taken now.
  std::string ScreenShotName(const std::string& name, int width, int height);

 private:
  void OnLateUpdate() override;
  void Export(const ScreenshotTemplate& shot);
};

}  // namespace aurelith
