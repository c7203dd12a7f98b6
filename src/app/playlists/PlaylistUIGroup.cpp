/*
 * Fills one playlist's row in the menu and handles its play and delete actions. SetPlaylist has to
 * come first, since the labels and PlayPlaylist use the playlist stored there. The summary is
 * computed at that moment, so later changes need another call.
 */
#include "app/playlists/PlaylistUIGroup.h"

#include "app/DurationText.h"
#include "app/playlists/PlaylistUI.h"
#include "app/playlists/Playlists.h"
#include "app/playlists/PlaylistsManager.h"
#include "app/shell/MasterUI.h"
#include "engine/ui/Text.h"

namespace aurelith {
namespace {

std::string Summary(const Playlist& playlist) {
  const auto& entries = playlist._activationPlaylistDatas;
  if (entries.empty()) return "Empty. Add to it with the three dots beside any activation.";
  double seconds = 0;
  for (const ActivationPlaylistData& entry : entries) seconds += entry._time;
  // One entry reads "1 activation", three read "3 activations", each followed by the total time.
  return fmt::format("{} activation{} · {}", entries.size(), entries.size() == 1 ? "" : "s",
                     DurationText(seconds));
}

}  // namespace

void PlaylistUIGroup::SetPlaylist(PlaylistPtr playlist) {
  _playlist = std::move(playlist);
  Owner().Need<PlaylistUI>()._playlistData = _playlist;
  // The object takes the raw name, which may be empty, while the label falls back to "Untitled".
  Owner().SetName(_playlist->_name.Text());
  _groupName->SetText(_playlist->Title());
  _summary->SetText(Summary(*_playlist));
}

void PlaylistUIGroup::PlayPlaylist() {
  MasterUI::sClosePlaylists();
  PlaylistsManager::PlayPlaylist(_playlist);
}

void PlaylistUIGroup::DeleteUserList() {
  // The playlist is chosen by IndexNo, not by name, since names may repeat. The menu is then
  // filled again without it.
  Playlists::DeletePlaylist(IndexNo);
  PlaylistsManager::sPopulatePlaylists();
}

}  // namespace aurelith
