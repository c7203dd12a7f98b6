/*
 * Loads clips and starts them on a player from routines that run on the single instance. Both
 * entry points turn the delay into an absolute start time, so time spent loading counts towards
 * the delay instead of adding to it. The file and clip routines differ in loading and logging,
 * then share one routine that waits and plays.
 */
#include "app/playback/AudioStreamingUtil.h"

#include "engine/core/Outside.h"

namespace aurelith {

void AudioStreamingUtil::LoadAudioClip(std::string fileName, AudioPlayer& player, float delay) {
  Instance().StartRoutine(cStreamFile(player, std::move(fileName), Time::Now() + delay));
}

void AudioStreamingUtil::LoadAudioClip(SharedClip clip, AudioPlayer& player, float delay) {
  Instance().StartRoutine(cLoadClip(player, std::move(clip), Time::Now() + delay));
}

// The name is taken by value because the routine outlives the call. The player is only referenced,
// so it must exist until the clip starts.
Routine AudioStreamingUtil::cStreamFile(AudioPlayer& player, std::string fileName,
                                        double startTime) {
  // This address only serves the log; the clip is found by `fileName`.
  const std::string address = fmt::format("jar:file://{}/assets/{}",
                                          Outside::AssetsFolder().parent_path().string(), fileName);
  Log::Info("{}", address);

  // Callers set the volume and the looping flag after their call.
  co_await NextFrame{};

  const SharedClip clip = AudioClip::Packaged(fileName);
  const AudioClip::LoadResult result = clip->LoadData();
  if (result == AudioClip::LoadResult::Missing) {
    Log::Info("Ogg vorbis download failed. (Incorrect link?)");
  } else if (result == AudioClip::LoadResult::NotVorbis) {
    Log::Error("Not a valid Ogg Vorbis file - {}", address);
  } else {
    co_await cPlayAt(player, clip, startTime);
    Log::Info("Playing Clip - {}", address);
  }
}

Routine AudioStreamingUtil::cLoadClip(AudioPlayer& player, SharedClip clip, double startTime) {
  if (!clip || clip->LoadData() != AudioClip::LoadResult::Loaded) co_return;
  co_await cPlayAt(player, clip, startTime);
}

Routine AudioStreamingUtil::cPlayAt(AudioPlayer& player, SharedClip clip, double startTime) {
  while (Time::Now() < startTime) co_await NextFrame{};
  player.SetClip(clip);
  player.Play();
}

}  // namespace aurelith
