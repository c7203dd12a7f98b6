#pragma once

#include "app/catalogue/ActivationDataSO.h"

namespace aurelith {

/// A playlist entry in the form that is packaged with the app.
struct ActivationPlaylistDataSO {
  ActivationDataSO _activationData;
  float time = 0;  ///< Seconds.
};

}  // namespace aurelith
