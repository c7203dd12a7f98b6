#pragma once

#include <memory>
#include <vector>

#include "app/playlists/ActivationPlaylistData.h"

namespace aurelith {

/// A named list of activations, each with its playing time.
struct Playlist {
  explicit Playlist(OptionalText name) : _name(std::move(name)) {}

  /// Appends the record itself, not a copy of it.
  void AddActivation(ActivationPtr activation, float seconds) {
    _activationPlaylistDatas.push_back({std::move(activation), seconds});
  }

  /// What the menus call it.
  std::string Title() const { return _name.Text().empty() ? "Untitled" : _name.Text(); }

  OptionalText _name;            ///< Any text; names may be empty and may repeat.
  bool _useIthaneVoice = false;  ///< Plays each entry's voice-over before its frequency.
  std::vector<ActivationPlaylistData> _activationPlaylistDatas;  ///< In playing order.
};

/// Playlists are shared: the media player goes on with one that the user has deleted meanwhile.
using PlaylistPtr = std::shared_ptr<Playlist>;
using PlaylistList = std::vector<PlaylistPtr>;

}  // namespace aurelith
