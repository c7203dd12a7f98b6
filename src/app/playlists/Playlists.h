#pragma once

#include <string>
#include <vector>

#include "app/Engine.h"
#include "app/playlists/PlaylistSO.h"

namespace aurelith {

/// Keeps the built-in playlists and the user's own, which it reads when its first frame starts. For
/// developers, the S key exports the built-in ones.
class Playlists : public Single<Playlists> {
 public:
  static constexpr const char* kUserFile = "userPlaylistData.bin";
  static constexpr const char* kExportFile = "playlistData.bin";

  bool _createYourOwnPlaylists = true;
  std::vector<PlaylistSO> _playlistSOs;

  // The live lists, which callers change in place.
  static PlaylistList& GetIncludedPlaylists() { return Instance()._includedPlaylists; }
  static PlaylistList& GetUserPlaylists() { return Instance()._userPlaylists; }

  static bool CanCreatePlaylists() { return Instance()._createYourOwnPlaylists; }

  // Both save the user's file.
  static void AddUserPlaylist(const PlaylistSO& recipe);
  /// Throws when there is no user playlist at `index`.
  static void DeletePlaylist(std::size_t index);

  // Both append the record with five minutes, and save nothing. `index` is that of a built-in list.
  static void AddActivationToPlaylist(ActivationPtr activation, std::size_t index);
  static void AddActivationToPlaylist(ActivationPtr activation, Playlist& playlist);

  void LoadUserPlaylists() { _userPlaylists = DeserializeSimple(kUserFile); }
  void SaveUserPlaylists() const { SerializeSimple(kUserFile, _userPlaylists); }
  /// The built-in playlists are never saved.
  void SavePlaylists() const {}

  // Files in the data folder, under the rules of `ReadPlaylistFile` and `WritePlaylistFile`.
  static PlaylistList DeserializeSimple(const std::string& fileName);
  static void SerializeSimple(const std::string& fileName, const PlaylistList& playlists);

  /// Makes a file's playlists the user's, without holding up a frame. A file that is missing or
  /// empty changes nothing.
  Routine cLoadPlaylist(std::string fileName);

  /// Gives the built-in entries the volumes that the catalogue has for their names.
  void UpdateVolumes();

 private:
  void OnStart() override;
  void OnUpdate() override;

  PlaylistList _includedPlaylists;
  PlaylistList _userPlaylists;
};

}  // namespace aurelith
