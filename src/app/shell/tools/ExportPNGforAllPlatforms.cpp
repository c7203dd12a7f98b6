/*
 * Takes pictures on request: once takeHiResShot is set, the next late update goes through the
 * templates, captures the camera's view at each size and writes it as a PNG file. ScreenShotName
 * builds each file's path and also leaves it in lastScreenshot, which Export then logs.
 */
#include "app/shell/tools/ExportPNGforAllPlatforms.h"

#include <filesystem>

#include "engine/core/Outside.h"
#include "engine/render/FrameRenderer.h"
#include "platform/Culture.h"
#include "platform/Device.h"
#include "platform/Files.h"

namespace aurelith {

void ExportPNGforAllPlatforms::pathSetter() { path = Outside::DataFolder().string(); }

// A template "store" of 800 by 600 gives store/800x600_ and the local time, below path. The time
// goes only to the second, so names and sizes keep the files of one export apart.
std::string ExportPNGforAllPlatforms::ScreenShotName(const std::string& name, int width,
                                                     int height) {
  const platform::DateTime now = Outside::Culture().ToLocal(Outside::Device().UtcNow());
  lastScreenshot = fmt::format("{}/{}/{}x{}_{}.png", path, name, width, height,
                               now.Format("yyyy-MM-dd_HH-mm-ss"));
  return lastScreenshot;
}

void ExportPNGforAllPlatforms::OnLateUpdate() {
  // Cleared first, so that an export that fails is not tried again in every frame.
  if (!std::exchange(takeHiResShot, false)) return;
  for (const ScreenshotTemplate& shot : screenshots) Export(shot);
}

void ExportPNGforAllPlatforms::Export(const ScreenshotTemplate& shot) {
  const Picture picture =
      FrameRenderer::Current().Capture(*myCamera, shot.resWidth, shot.resHeight);
  const std::filesystem::path file = ScreenShotName(shot.name, shot.resWidth, shot.resHeight);
  // The template's folder may not exist yet, and the file is written into it.
  std::filesystem::create_directories(file.parent_path());
  platform::WriteFileAtomically(file, picture.EncodePng(/*withAlpha=*/false));
  Log::Info("Took screenshot to: {}", lastScreenshot);
}

}  // namespace aurelith
