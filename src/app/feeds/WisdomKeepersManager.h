#pragma once

#include <vector>

#include "app/feeds/WisdomKeeperGroup.h"
#include "app/shell/MasterUI.h"
#include "app/widgets/Panel.h"

namespace aurelith {

/// The library of wisdom texts: one folding group for each keeper.
class WisdomKeepersManager : public Single<WisdomKeepersManager, FeaturePanel> {
 public:
  std::vector<Ref<WisdomKeeperGroup>> _wisdomKeepers;

  static void sClose() { MasterUI::sCloseWisdomKeepers(); }

  void LoadAndPopulateData() {
    for (const auto& keeper : _wisdomKeepers) keeper->LoadWisdoms();
  }
};

}  // namespace aurelith
