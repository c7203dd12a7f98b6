#pragma once

#include <string>
#include <vector>

#include "app/catalogue/ActivationDataSO.h"
#include "app/playlists/Playlist.h"

namespace aurelith {

/// The recipe for a playlist: a built-in one, or one that the user is about to create.
struct PlaylistSO {
  std::string _playlistName;
  bool _playVoice = false;
  std::vector<ActivationDataSO> _activationData;
  std::vector<float> _time;  ///< Seconds, index for index with `_activationData`.

  static PlaylistSO CreatePlaylist() { return {}; }

  /// A new playlist with new records. Throws when an activation has no time.
  PlaylistPtr GetPlaylist() const;
};

}  // namespace aurelith
