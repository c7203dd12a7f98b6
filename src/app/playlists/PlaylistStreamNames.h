#pragma once

#include <string_view>

/// What the playlist file calls its classes and their members. Stored files depend on every letter.
namespace aurelith::playlist_stream {

inline constexpr std::string_view kLibrary =
    "Aurelith, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

/// A list class's name goes on with its element class, a comma, that class's library and "]]".
inline constexpr std::string_view kListClassStart = "System.Collections.Generic.List`1[[";
inline constexpr std::string_view kListItems = "_items";
inline constexpr std::string_view kListSize = "_size";
inline constexpr std::string_view kListVersion = "_version";

inline constexpr std::string_view kPlaylistClass = "vantor.Activations.Playlist";
inline constexpr std::string_view kPlaylistName = "_name";
inline constexpr std::string_view kPlaylistVoice = "_useIthaneVoice";
inline constexpr std::string_view kPlaylistEntries = "_activationPlaylistDatas";

inline constexpr std::string_view kEntryClass = "vantor.Activations.ActivationPlaylistData";
inline constexpr std::string_view kEntryActivation = "_activationData";
inline constexpr std::string_view kEntryTime = "_time";

/// Its other members are the catalogue's columns; this one follows `Volume`.
inline constexpr std::string_view kActivationClass = "ActivationData";
inline constexpr std::string_view kActivationVolume = "VolumeAdjustment";

}  // namespace aurelith::playlist_stream
