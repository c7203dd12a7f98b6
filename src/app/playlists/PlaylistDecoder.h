#pragma once

#include <string_view>

#include "app/playlists/Playlist.h"

namespace aurelith {

/// The playlists in an MS-NRBF stream from any writer. What the stream shares is shared again.
/// Null playlists and entries without an activation are left out, so no pointer in the result is
/// empty. Throws `nrbf::FormatError` for anything that is not such a stream.
PlaylistList DecodePlaylists(std::string_view bytes);

}  // namespace aurelith
