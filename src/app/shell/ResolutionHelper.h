#pragma once

#include "app/Engine.h"

namespace aurelith {

/// Puts the display in full screen at its native resolution, or in a window.
class ResolutionHelper : public Single<ResolutionHelper> {
 public:
  bool IsFullscreen = true;

  void ToggleWindowedFullscreen();

 private:
  void OnStart() override { SetResolution(); }
  void SetResolution() const;
};

}  // namespace aurelith
