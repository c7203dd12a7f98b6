/*
 * Builds one object for all sound, with a child for each of the four players, and gives the star
 * songs and button sounds their numbered clips. Each player has an AudioPlayer of its own.
 */
#include "scenes/Sounds.h"

#include "app/Engine.h"
#include "app/playback/AudioStreamingUtil.h"
#include "app/playback/MainMediaPlayer.h"
#include "app/playback/StarSinging.h"
#include "app/playback/StarSingingMediaPlayer.h"
#include "app/playback/UIAudioManager.h"
#include "app/playback/VoiceAudioManager.h"

namespace aurelith {
namespace {

template <class Player>
void AddPlayer(Object& sounds, std::string name) {
  Object& object = sounds.AddChild(std::move(name));
  // The right side of an assignment is evaluated first, so the AudioPlayer is already on the
  // object when the Player is added.
  object.Add<Player>()._audio = object.Add<AudioPlayer>();
}

/// The clips "<stem>01.ogg" and so on.
std::vector<SharedClip> NumberedClips(std::string_view stem, int count) {
  std::vector<SharedClip> clips;
  for (int i = 1; i <= count; ++i) {
    clips.push_back(AudioClip::Packaged(fmt::format("{}{:02}.ogg", stem, i)));
  }
  return clips;
}

}  // namespace

void BuildSounds() {
  Object& sounds = Object::Create("Sounds");
  sounds.Add<AudioStreamingUtil>();
  AddPlayer<VoiceAudioManager>(sounds, "Voice");
  AddPlayer<MainMediaPlayer>(sounds, "Frequency");
  AddPlayer<StarSingingMediaPlayer>(sounds, "Star Songs");
  AddPlayer<UIAudioManager>(sounds, "Clicks");

  auto& singing = sounds.Add<StarSinging>();
  // Takes Stars/Song01.ogg to Stars/Song04.ogg; the count has to match the packaged files.
  singing._starSinging = NumberedClips("Stars/Song", 4);
  singing._buttonConfirm = NumberedClips("Clicks/Open", 3);
  singing._buttonBack = NumberedClips("Clicks/Back", 3);
}

}  // namespace aurelith
