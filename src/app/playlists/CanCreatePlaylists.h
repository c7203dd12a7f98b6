#pragma once

#include "app/playlists/Playlists.h"

namespace aurelith {

/// Removes its object where users may not create playlists.
class CanCreatePlaylists : public Component {
  void OnStart() override {
    if (!Playlists::CanCreatePlaylists()) Owner().Destroy();
  }
};

}  // namespace aurelith
