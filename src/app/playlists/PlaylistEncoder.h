#pragma once

#include <string>

#include "app/playlists/Playlist.h"

namespace aurelith {

/// The playlists as one MS-NRBF stream. What they share in memory is written once.
std::string EncodePlaylists(const PlaylistList& playlists);

}  // namespace aurelith
