#pragma once

#include "app/catalogue/ActivationData.h"

namespace aurelith {

/// One entry of a playlist.
struct ActivationPlaylistData {
  ActivationPtr _activationData;
  float _time = 0;  ///< Seconds until the next entry starts.
};

}  // namespace aurelith
