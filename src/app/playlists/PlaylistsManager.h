#pragma once

#include "app/playlists/Playlist.h"
#include "app/widgets/Panel.h"

namespace aurelith {

class PlaylistUIGroup;

/// The playlists panel: the user's playlists, the control that creates one, and the built-in ones.
class PlaylistsManager : public Single<PlaylistsManager, FeaturePanel> {
 public:
  static constexpr const char* kSectionTemplate = "MyPlaylists Group";
  static constexpr const char* kEntryTemplate = "Generic UI Element";

  Ref<Object> _content;  ///< Holds all rows.

  /// Builds every row afresh.
  void PopulatePlaylists();
  static void sPopulatePlaylists() { Instance().PopulatePlaylists(); }

  /// Asks for a name in the shared popup.
  static void sCreateNewPlaylist();
  /// Takes the name as it was typed there, even when it is empty or in use.
  void CreatePlaylist();

  static void PlayPlaylist(PlaylistPtr playlist);

  /// Closes the activations and the light packets, not this panel.
  static void sClose();

  /// Only appends the record to the first built-in playlist: nothing is shown, saved or rebuilt.
  static void ShowAddToPlaylistPopup(ActivationPtr activation);

 private:
  void AddSection(std::string title);
  PlaylistUIGroup& AddGroup(PlaylistPtr playlist);
};

}  // namespace aurelith
