#pragma once

#include <string>

#include "app/Engine.h"
#include "engine/audio/AudioPlayer.h"

namespace aurelith {

/// The one loader of streamed clips. Every call is a routine of its own that nothing cancels, so
/// the load that ends last is the one left on a player. Delays are seconds from the call.
class AudioStreamingUtil : public Single<AudioStreamingUtil> {
 public:
  static constexpr const char* kClipExtension = ".ogg";

  /// Plays the packaged file `fileName`, in a later frame. A clip that is missing or damaged is
  /// logged and leaves the player as it was.
  static void LoadAudioClip(std::string fileName, AudioPlayer& player, float delay);

  /// The same for a clip that the app already holds, without a word in the log.
  static void LoadAudioClip(SharedClip clip, AudioPlayer& player, float delay);

 private:
  static Routine cStreamFile(AudioPlayer& player, std::string fileName, double startTime);
  static Routine cLoadClip(AudioPlayer& player, SharedClip clip, double startTime);
  static Routine cPlayAt(AudioPlayer& player, SharedClip clip, double startTime);
};

}  // namespace aurelith
