#pragma once

#include "app/catalogue/ActivationData.h"

namespace aurelith {

/// The one slot through which a menu row hands its activation to the add-to-playlist popup. It
/// holds the last choice until the next. `ActivationDataLoader` keeps it.
struct ActivationSO {
  ActivationPtr _activationData;
};

}  // namespace aurelith
