#pragma once

#include "app/widgets/SlidingPopup.h"

namespace aurelith {

/// The popup in which the user picks the playlist that an activation goes to.
class PlaylistPopupManager : public Single<PlaylistPopupManager, SlidingPopup> {
 public:
  /// Switches the popup off first, so that its `PlaylistPopup` makes fresh buttons at every show.
  static void ShowPlaylistPopup() {
    PlaylistPopupManager& popup = Instance();
    popup.Disable();
    popup.Enable();
    popup.AnimateIn(*popup._popupHolder);
  }

  static void sHidePopup() { Instance().HidePopup(); }
};

}  // namespace aurelith
