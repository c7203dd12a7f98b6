/*
 * Rebuilds the popup's buttons from the user's playlists each time it is enabled.
 */
#include "app/playlists/PlaylistPopup.h"

#include "app/playlists/AddToPlaylistButton.h"
#include "app/playlists/Playlists.h"
#include "engine/assets/Templates.h"

namespace aurelith {

void PlaylistPopup::OnEnable() {
  // Without this, the buttons of the previous showing would remain beside the new ones.
  _content->DestroyChildren();
  for (const PlaylistPtr& playlist : Playlists::GetUserPlaylists()) {
    Templates::Load(AddToPlaylistButton::kTemplate)
        .Instantiate<AddToPlaylistButton>(_content.Get())
        .Init(playlist);
  }
  _emptyNote->SetShown(Playlists::GetUserPlaylists().empty());
}

}  // namespace aurelith
