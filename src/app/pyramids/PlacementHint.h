#pragma once

#include "app/pyramids/Pyramids.h"

namespace aurelith {

/// Tells the user what to do for as long as the globe waits for the Master pyramid's new place.
class PlacementHint : public Component {
 public:
  Ref<Object> _hint;

 private:
  void OnUpdate() override {
    const Pyramids& pyramids = Pyramids::Instance();
    _hint->SetShown(pyramids.IsLive() && pyramids.IsPlacingMaster());
  }
};

}  // namespace aurelith
