#pragma once

#include "app/widgets/Panel.h"

namespace aurelith {

/// The panel that holds the location list.
class SearchManager : public Single<SearchManager, FeaturePanel> {
 public:
  /// Closes the panel where the screen is so narrow that it stands in front of the globe.
  void RevealGlobe();

 private:
  // Unlike the other panels, it lasts until its first frame.
  void OnCreate() override {}
  void OnStart() override { Owner().Hide(); }
};

}  // namespace aurelith
