/*
 * Builds a playlist from the recipe's two parallel lists.
 */
#include "app/playlists/PlaylistSO.h"

namespace aurelith {

PlaylistPtr PlaylistSO::GetPlaylist() const {
  auto playlist = std::make_shared<Playlist>(_playlistName);
  playlist->_useIthaneVoice = _playVoice;
  for (std::size_t i = 0; i < _activationData.size(); ++i) {
    // The activations set the count: with two of them and three times, the third time is ignored.
    playlist->AddActivation(_activationData[i].GetActivationData(), _time.at(i));
  }
  return playlist;
}

}  // namespace aurelith
