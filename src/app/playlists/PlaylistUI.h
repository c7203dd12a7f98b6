#pragma once

#include "app/Engine.h"
#include "app/playlists/Playlist.h"

namespace aurelith {

/// Ties a playlist to an object of the interface. It is only a view, and adds nothing to it.
class PlaylistUI : public Component {
 public:
  PlaylistPtr _playlistData;

  void AddActivationToPlaylist(const ActivationPtr& /*activation*/) {}
};

}  // namespace aurelith
