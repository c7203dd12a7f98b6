#pragma once

#include <vector>

#include "app/playlists/PlaylistSO.h"

namespace aurelith {

/// The playlists that come with the app. They carry their own records, so they play before any
/// catalogue has been downloaded.
std::vector<PlaylistSO> IncludedPlaylists();

}  // namespace aurelith
