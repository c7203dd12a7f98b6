/*
 * Passes a request for a new playlist on to PlaylistsManager and keeps no state itself.
 */
#pragma once

#include "app/playlists/PlaylistsManager.h"

namespace aurelith {

class CreatePlaylistButton : public Component {
 public:
  static constexpr const char* kTemplate = "CreatePlaylistButton";

  void CreatePlaylist() { PlaylistsManager::sCreateNewPlaylist(); }
};

}  // namespace aurelith
