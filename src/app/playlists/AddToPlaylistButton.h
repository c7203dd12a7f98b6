#pragma once

#include <memory>

#include "app/Engine.h"
#include "app/OrderedCallbackList.h"
#include "app/catalogue/ActivationSO.h"
#include "app/playlists/Playlist.h"

namespace engine {
class Text;
}

namespace aurelith {

/// One of the user's playlists in the add-to-playlist popup.
class AddToPlaylistButton : public Component {
 public:
  static constexpr const char* kTemplate = "AddToPlaylistButton";

  Ref<Text> _text;
  std::shared_ptr<ActivationSO> _currentActivation;  ///< Holds the activation to add.
  OrderedCallbackList OnPress;                       ///< Adding does not raise it.

  void Init(PlaylistPtr playlist);

  /// Appends the activation, saves the user's file and closes the popup.
  void AddToPlaylist();

 private:
  PlaylistPtr _playlistData;
};

}  // namespace aurelith
