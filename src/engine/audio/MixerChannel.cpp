#include "engine/audio/MixerChannel.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace engine {
namespace {

/// The whole queue then holds two thirds of a second at 48 kHz.
constexpr std::size_t kBufferFrames = 4096;

constexpr double kFadeInSeconds = 0.004;

/// OpenAL glides to a new gain within its next update, but cuts a stopped source off mid-wave. So
/// a stopped voice runs on at no gain for longer than any update takes.
constexpr double kReleaseSeconds = 0.15;

void FadeIn(std::span<StereoFrame> frames, int rate) {
  const auto length = static_cast<std::size_t>(kFadeInSeconds * rate);
  for (std::size_t i = 0; i < length && i < frames.size(); ++i) {
    const float gain = static_cast<float>(i) / static_cast<float>(length);
    frames[i].left *= gain;
    frames[i].right *= gain;
  }
}

}  // namespace

MixerChannel::MixerChannel(std::shared_ptr<const Voice> voice)
    : _voice(std::move(voice)), _stream(_voice->data) {
  alGenSources(1, &_source);
  alGenBuffers(kBufferCount, _buffers.data());
  _freeBuffers.assign(_buffers.begin(), _buffers.end());
  _over = !alIsSource(_source) || !_stream.IsValid();
  if (_over) return;

  alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  // The resamplers are listed from the cheapest to the best.
  alSourcei(_source, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
  if (_voice->startTime > 0) _stream.Seek(_voice->startTime);
}

MixerChannel::~MixerChannel() {
  alDeleteSources(1, &_source);
  alDeleteBuffers(kBufferCount, _buffers.data());
}

float MixerChannel::WantedGain() const {
  if (_voice->stopped) return 0;
  return _voice->volume * (Group() ? Group()->volume : 1);
}

void MixerChannel::Feed(float gain, double elapsed) {
  if (_voice->stopped) {
    _over = _over || !_begun || _secondsSinceStop > kReleaseSeconds;
    _secondsSinceStop += elapsed;
  }
  if (_over) return;

  alSourcef(_source, AL_GAIN, gain);
  // Asked first: once it has run dry, every buffer is taken back before it starts again.
  const bool playing = SourceValue(AL_SOURCE_STATE) == AL_PLAYING;
  Refill();
  if (playing) return;
  _over = SourceValue(AL_BUFFERS_QUEUED) == 0;
  if (!_over) alSourcePlay(_source);
}

void MixerChannel::Refill() {
  for (int played = SourceValue(AL_BUFFERS_PROCESSED); played > 0; --played) {
    alSourceUnqueueBuffers(_source, 1, &_freeBuffers.emplace_back());
  }
  while (!_drained && !_freeBuffers.empty()) {
    _drained = !Queue(_freeBuffers.back());
    _freeBuffers.pop_back();
  }
}

bool MixerChannel::Queue(unsigned buffer) {
  std::array<StereoFrame, kBufferFrames> frames;
  const std::size_t count = _stream.Read(frames, _voice->looping);
  if (count == 0) return false;
  if (!_begun) FadeIn(frames, _stream.Rate());
  _begun = true;

  alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, frames.data(),
               static_cast<ALsizei>(count * sizeof(StereoFrame)), _stream.Rate());
  alSourceQueueBuffers(_source, 1, &buffer);
  return true;
}

int MixerChannel::SourceValue(int property) const {
  ALint value = 0;
  alGetSourcei(_source, property, &value);
  return value;
}

}  // namespace engine
