#pragma once

#include "app/playlists/Playlist.h"
#include "app/widgets/GenericUIGroup.h"

namespace aurelith {

/// One playlist in the playlists panel, which unfolds to its entries. Its object carries a
/// `PlaylistUI`.
class PlaylistUIGroup : public GenericUIGroup {
 public:
  static constexpr const char* kTemplate = "Playlist UI Group";

  std::size_t IndexNo = 0;  ///< Its place among the user's playlists; unused for a built-in one.
  Ref<Object> DelButton;
  Ref<Text> _summary;  ///< Says how long the playlist is.

  /// Names the group and its object after the playlist.
  void SetPlaylist(PlaylistPtr playlist);

  void PlayPlaylist();
  void DeleteUserList();

 private:
  PlaylistPtr _playlist;
};

}  // namespace aurelith
