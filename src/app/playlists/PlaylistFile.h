#pragma once

#include <filesystem>

#include "app/playlists/Playlist.h"

namespace aurelith {

/// Logs its steps. A missing file gives no playlists, and so does one that cannot be read; that one
/// is set aside, so that the next save does not destroy it.
PlaylistList ReadPlaylistFile(const std::filesystem::path& path);

/// Replaces the file whole. A failure is logged and leaves the earlier file as it was.
void WritePlaylistFile(const std::filesystem::path& path, const PlaylistList& playlists);

}  // namespace aurelith
