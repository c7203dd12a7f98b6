/*
 * Keeps the wanted display mode in a flag and hands it to the device at the start and after each
 * toggle.
 */
#include "app/shell/ResolutionHelper.h"

#include "engine/core/Outside.h"
#include "platform/Device.h"

namespace aurelith {

void ResolutionHelper::ToggleWindowedFullscreen() {
  IsFullscreen = !IsFullscreen;
  SetResolution();
}

void ResolutionHelper::SetResolution() const { Outside::Device().SetFullscreen(IsFullscreen); }

}  // namespace aurelith
