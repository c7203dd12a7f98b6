#pragma once

#include "app/Engine.h"

namespace aurelith {

/// Makes a button for each of the user's playlists whenever it is shown.
class PlaylistPopup : public Component {
 public:
  Ref<Object> _content;
  Ref<Object> _emptyNote;  ///< Shown in place of the buttons while there are no playlists.

 private:
  void OnEnable() override;
};

}  // namespace aurelith
