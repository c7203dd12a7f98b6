#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioMode.h"
#include "engine/audio/VorbisStream.h"
#include "engine/core/Service.h"

namespace engine {

class Mixer;
class MixerThread;
struct Voice;

/// Where the players' sound goes, and the clock by which their clips run.
class AudioSystem : public Service<AudioSystem> {
 public:
  /// Frames a second in a recording.
  static constexpr int kRecordingRate = 48'000;

  explicit AudioSystem(AudioMode mode);
  ~AudioSystem();

  /// Lets simulated time pass, once a frame. Does nothing in `AudioMode::Device`.
  void Advance(double seconds);

  /// What has been mixed in `AudioMode::Loopback` since the last call.
  std::vector<StereoFrame> TakeRecording();

  /// Seconds from an arbitrary start.
  double Now() const;

  void Start(const std::shared_ptr<const Voice>& voice);

  /// How many voices the loopback mixer still carries, audible or not; 0 in the other modes.
  std::size_t LoopbackVoiceCount() const;

 private:
  std::unique_ptr<MixerThread> _device;
  std::unique_ptr<Mixer> _loopback;
  double _simulatedTime = 0;
  double _mixedTime = 0;
  std::vector<StereoFrame> _recording;
};

}  // namespace engine
