/*
 * Passes voices to the device thread or the loopback mixer, and supplies the clock that players
 * measure by. With a device this is the steady clock; otherwise time moves only in `Advance`,
 * which in loopback also mixes and records until the sound has caught up.
 */
#include "engine/audio/AudioSystem.h"

#include <chrono>
#include <utility>

#include "engine/audio/Mixer.h"
#include "engine/audio/MixerThread.h"

namespace engine {
namespace {

/// The loopback mixes in even updates, as a device does, whatever the length of a frame.
constexpr std::size_t kUpdateFrames = 400;
constexpr double kUpdateSeconds = double{kUpdateFrames} / AudioSystem::kRecordingRate;

}  // namespace

AudioSystem::AudioSystem(AudioMode mode) {
  if (mode == AudioMode::Device) _device = std::make_unique<MixerThread>();
  if (mode == AudioMode::Loopback) _loopback = Mixer::OpenLoopback(kRecordingRate);
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::Advance(double seconds) {
  _simulatedTime += seconds;
  if (!_loopback) return;
  // Half an update of tolerance keeps rounding errors from adding or losing one. An update is 400
  // / 48000 = 1/120 s, so a first frame of 1/60 s runs the loop at mixed times 0 and 1/120, then
  // stops.
  for (; _mixedTime + kUpdateSeconds / 2 < _simulatedTime; _mixedTime += kUpdateSeconds) {
    _loopback->Feed(kUpdateSeconds);
    _recording.resize(_recording.size() + kUpdateFrames);
    _loopback->Render(std::span(_recording).last(kUpdateFrames));
  }
}

std::vector<StereoFrame> AudioSystem::TakeRecording() { return std::exchange(_recording, {}); }

double AudioSystem::Now() const {
  if (!_device) return _simulatedTime;
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void AudioSystem::Start(const std::shared_ptr<const Voice>& voice) {
  if (_device) _device->Add(voice);
  if (_loopback) _loopback->Add(voice);
}

std::size_t AudioSystem::LoopbackVoiceCount() const {
  return _loopback ? _loopback->VoiceCount() : 0;
}

}  // namespace engine
