#pragma once

#include "app/shell/MasterUI.h"
#include "app/widgets/Panel.h"

namespace aurelith {

/// The panel that tells about the light packets.
class LightPacketsManager : public Single<LightPacketsManager, FeaturePanel> {
 public:
  static void sClose() { MasterUI::sCloseLightPackets(); }
};

}  // namespace aurelith
