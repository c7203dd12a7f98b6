/*
 * Draws the playlists panel from the two live lists in `Playlists` and passes the user's actions
 * back to them. Populating discards the old rows and builds a flat column: a heading, the user's
 * groups, the create button, a second heading, then the built-in groups. Creating a playlist goes
 * through the popup, whose button calls back into `CreatePlaylist`, which stores the result and
 * populates again.
 */
#include "app/playlists/PlaylistsManager.h"

#include "app/playback/MediaPlayerManager.h"
#include "app/playlists/CreatePlaylistButton.h"
#include "app/playlists/PlaylistUIGroup.h"
#include "app/playlists/Playlists.h"
#include "app/shell/MasterUI.h"
#include "app/shell/PopupManager.h"
#include "app/widgets/GenericUIElement.h"
#include "engine/assets/Templates.h"

namespace aurelith {

void PlaylistsManager::PopulatePlaylists() {
  const PlaylistList& own = Playlists::GetUserPlaylists();
  for (Object* row : _content->Children()) row->Destroy();
  Log::Info("{} user playlists:{}", _content->ChildCount(), own.size());

  AddSection("Your Playlists");
  // The index is the playlist's place in the user's list, the same numbering that `DeletePlaylist`
  // takes. It holds only until that list changes, hence the full rebuild.
  for (std::size_t i = 0; i < own.size(); ++i) AddGroup(own[i]).IndexNo = i;
  Templates::Load(CreatePlaylistButton::kTemplate).Instantiate(_content.Get());

  AddSection("Included Playlists");
  for (const PlaylistPtr& playlist : Playlists::GetIncludedPlaylists()) {
    // A built-in playlist has no place in the user's list, so its row must not offer deletion.
    AddGroup(playlist).DelButton->Hide();
  }
}

void PlaylistsManager::AddSection(std::string title) {
  Templates::Load(kSectionTemplate)
      .Instantiate<GenericUIGroup>(_content.Get())
      .Init(std::move(title));
}

PlaylistUIGroup& PlaylistsManager::AddGroup(PlaylistPtr playlist) {
  auto& group =
      Templates::Load(PlaylistUIGroup::kTemplate).Instantiate<PlaylistUIGroup>(_content.Get());
  // Entry rows become siblings that follow the group under `_content`, and the group is told of
  // them through `AddChild`. This loop must come before `SetPlaylist`, which takes the pointer by
  // move.
  for (const ActivationPlaylistData& entry : playlist->_activationPlaylistDatas) {
    auto& row = Templates::Load(kEntryTemplate).Instantiate<GenericUIElement>(_content.Get());
    row.UpdateText(entry._activationData->Name.Text());
    group.AddChild(row.Owner());
  }
  group.SetPlaylist(std::move(playlist));
  return group;
}

void PlaylistsManager::sCreateNewPlaylist() {
  PopupManager::ShowPopupWithInputFieldsAndCallback(
      "Create Playlist", {"Playlist Name"}, {"Playlist Name"}, {"Create"},
      {Bind(Instance(), &PlaylistsManager::CreatePlaylist)}, /*ShowBack=*/true);
}

void PlaylistsManager::CreatePlaylist() {
  PlaylistSO recipe = PlaylistSO::CreatePlaylist();
  // Field 0 is the popup's one input field, read here because this runs as the button's callback.
  recipe._playlistName = PopupManager::GetInputFieldText(0);
  Playlists::AddUserPlaylist(recipe);
  PopulatePlaylists();
}

void PlaylistsManager::PlayPlaylist(PlaylistPtr playlist) {
  MediaPlayerManager::PlayPlaylist(std::move(playlist));
}

void PlaylistsManager::sClose() {
  MasterUI::sCloseActivations();
  MasterUI::sCloseLightPackets();
}

void PlaylistsManager::ShowAddToPlaylistPopup(ActivationPtr activation) {
  // With no built-in playlists, index 0 throws `std::out_of_range`.
  Playlists::AddActivationToPlaylist(std::move(activation), 0);
}

}  // namespace aurelith
