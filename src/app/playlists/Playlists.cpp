/*
 * Fills two lists at start: the user's playlists from their file and the built-in ones from
 * recipes, then has the panel draw both. Adding or deleting a user playlist changes the live list
 * and rewrites the whole user file at once, while appending an entry touches memory alone. The
 * static methods reach the lists through the single instance, so that must exist before they are
 * called.
 */
#include "app/playlists/Playlists.h"

#include <stdexcept>

#include "app/catalogue/ActivationDataLoader.h"
#include "app/playlists/PlaylistDecoder.h"
#include "app/playlists/PlaylistFile.h"
#include "app/playlists/PlaylistsManager.h"
#include "engine/core/Input.h"
#include "engine/core/Outside.h"
#include "engine/web/Web.h"
#include "platform/Url.h"

namespace aurelith {
namespace {

constexpr float kEntryTime = 300;

}  // namespace

void Playlists::OnStart() {
  Log::Info("loading user playlists");
  LoadUserPlaylists();
  // Both lists must be filled before the panel is populated below, because it reads them at that
  // moment and keeps no watch on them.
  for (const PlaylistSO& recipe : _playlistSOs) _includedPlaylists.push_back(recipe.GetPlaylist());
  PlaylistsManager::sPopulatePlaylists();
}

void Playlists::OnUpdate() {
  if (Input::KeyDown(Key::S)) SerializeSimple(kExportFile, _includedPlaylists);
}

void Playlists::AddUserPlaylist(const PlaylistSO& recipe) {
  GetUserPlaylists().push_back(recipe.GetPlaylist());
  Instance().SaveUserPlaylists();
}

void Playlists::DeletePlaylist(std::size_t index) {
  PlaylistList& playlists = GetUserPlaylists();
  if (index >= playlists.size()) throw std::out_of_range("there is no such user playlist");
  // Later playlists move down one place: after index 1 of three is erased, the old index 2 is 1.
  // Indexes held elsewhere, such as a row's `IndexNo`, are stale until the panel is rebuilt.
  playlists.erase(playlists.begin() + static_cast<std::ptrdiff_t>(index));
  Instance().SaveUserPlaylists();
}

void Playlists::AddActivationToPlaylist(ActivationPtr activation, std::size_t index) {
  // `at` throws `std::out_of_range` when there is no built-in playlist at `index`.
  AddActivationToPlaylist(std::move(activation), *GetIncludedPlaylists().at(index));
}

void Playlists::AddActivationToPlaylist(ActivationPtr activation, Playlist& playlist) {
  playlist.AddActivation(std::move(activation), kEntryTime);
}

PlaylistList Playlists::DeserializeSimple(const std::string& fileName) {
  return ReadPlaylistFile(Outside::DataFolder() / fileName);
}

void Playlists::SerializeSimple(const std::string& fileName, const PlaylistList& playlists) {
  WritePlaylistFile(Outside::DataFolder() / fileName, playlists);
}

Routine Playlists::cLoadPlaylist(std::string fileName) {
  const std::filesystem::path path = Outside::DataFolder() / fileName;
  Log::Info("path2:{}", path.string());
  const WebRequest request = Web::Get(platform::FileUrl(path));
  co_await request.Done();
  const WebResponse& response = request.Response();
  if (response.Succeeded() && !response.body.empty()) {
    // The assignment comes after decoding has returned, so a decoder that throws leaves the
    // earlier list in place.
    _userPlaylists = DecodePlaylists(response.body);
  }
}

void Playlists::UpdateVolumes() {
  for (const PlaylistPtr& playlist : _includedPlaylists) {
    for (const ActivationPlaylistData& entry : playlist->_activationPlaylistDatas) {
      // The record is changed through its pointer, so whatever else holds the same record sees the
      // new volumes too. A name that the catalogue lacks keeps its old ones.
      ActivationData& record = *entry._activationData;
      if (const auto listed = ActivationDataLoader::GetActivationDataFromName(record.Name.Text())) {
        record.Volume = listed->Volume;
        record.VolumeAdjustment = listed->VolumeAdjustment;
      }
    }
  }
}

}  // namespace aurelith
