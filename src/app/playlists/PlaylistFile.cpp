/*
 * Connects the playlist encoder and decoder to the disk. Reading ends in an empty list for a
 * missing, unopenable or malformed file, and the last two are moved aside first. Writing replaces
 * the file through an atomic write.
 */
#include "app/playlists/PlaylistFile.h"

#include <system_error>

#include "app/Engine.h"
#include "app/playlists/PlaylistDecoder.h"
#include "app/playlists/PlaylistEncoder.h"
#include "app/playlists/nrbf/Format.h"
#include "platform/Files.h"

namespace aurelith {
namespace {

void SetAsideUnreadable(const std::filesystem::path& path, std::string_view reason) {
  // The move comes before the log entry, which then names the file's new place or says that it
  // could not be moved.
  const auto aside = platform::SetAside(path);
  Log::Error("The playlists in {} cannot be read: {}. {}", path.string(), reason,
             aside ? "The file is kept as " + aside->string() : "The file cannot be moved");
}

}  // namespace

PlaylistList ReadPlaylistFile(const std::filesystem::path& path) {
  Log::Info("Attempting to Desierialize Playlists:{}", path.string());
  // Tested separately so that a first start, with no file yet, is logged as information and not as
  // an error.
  if (!platform::FileExists(path)) {
    Log::Info("{} doesn't exist", path.string());
    return {};
  }
  const auto bytes = platform::ReadFile(path);
  if (!bytes) {
    SetAsideUnreadable(path, "the file does not open");
    return {};
  }
  try {
    auto playlists = DecodePlaylists(*bytes);
    Log::Info("loading file at {} we have {} playlists", path.string(), playlists.size());
    return playlists;
  } catch (const nrbf::FormatError& error) {
    SetAsideUnreadable(path, error.what());
    return {};
  }
}

void WritePlaylistFile(const std::filesystem::path& path, const PlaylistList& playlists) {
  try {
    // Encoding finishes before the write begins, so an exception from the encoder leaves the file
    // untouched.
    platform::WriteFileAtomically(path, EncodePlaylists(playlists));
  } catch (const std::system_error& error) {
    Log::Error("The playlists could not be saved: {}", error.what());
  }
}

}  // namespace aurelith
