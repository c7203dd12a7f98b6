#pragma once

namespace aurelith {

struct LaunchOptions {
  bool skipIntro = false;
};

/// Hands the app's scenes to the running engine, which loads the main one in its next frame.
void OpenMainScene(const LaunchOptions& options);

}  // namespace aurelith
