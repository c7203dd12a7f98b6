/*
 * Adds the current activation to the playlist given to Init, which must therefore run first. The
 * playlist is changed before the save and the menu refresh, so both include the new entry.
 */
#include "app/playlists/AddToPlaylistButton.h"

#include "app/playlists/PlaylistPopupManager.h"
#include "app/playlists/Playlists.h"
#include "app/playlists/PlaylistsManager.h"
#include "engine/ui/Text.h"

namespace aurelith {
namespace {

// In seconds, as AddActivation expects: 5 minutes 33.
constexpr float kEntryTime = 333;

}  // namespace

void AddToPlaylistButton::Init(PlaylistPtr playlist) {
  _playlistData = std::move(playlist);
  _text->SetText(_playlistData->Title());
}

void AddToPlaylistButton::AddToPlaylist() {
  _playlistData->AddActivation(_currentActivation->_activationData, kEntryTime);
  Playlists::Instance().SaveUserPlaylists();
  PlaylistsManager::sPopulatePlaylists();
  PlaylistPopupManager::sHidePopup();
}

}  // namespace aurelith
