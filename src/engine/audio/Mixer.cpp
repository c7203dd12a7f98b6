/*
 * Opens an OpenAL output and runs a list of channels on it. `Feed` first sums the wanted gains by
 * group, then gives each channel its gain scaled to the group's ceiling, and last drops the
 * channels that are over. With a loopback, `Feed` has to queue sound before `Render` can fetch it.
 */
#include "engine/audio/Mixer.h"

#include <map>
#include <stdexcept>
#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

namespace engine {

struct Mixer::Output {
  Output(ALCdevice* opened, std::vector<ALCint> attributes) : device(opened) {
    // The limiter catches what voice, tone and clicks together may add up to.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    // The 0 at the end of the list is the terminator OpenAL looks for.
    if (device) context = alcCreateContext(device, attributes.data());
    if (context) alcMakeContextCurrent(context);
  }
  ~Output() {
    // A context has to be released before it is destroyed, and destroyed before its device can
    // close.
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
  }

  ALCdevice* device;
  ALCcontext* context = nullptr;
};

std::unique_ptr<Mixer> Mixer::OpenDevice() {
  auto output = std::make_unique<Output>(alcOpenDevice(nullptr), std::vector<ALCint>{});
  return output->context ? std::make_unique<Mixer>(std::move(output)) : nullptr;
}

std::unique_ptr<Mixer> Mixer::OpenLoopback(int rate) {
  auto output = std::make_unique<Output>(
      alcLoopbackOpenDeviceSOFT(nullptr),
      std::vector<ALCint>{ALC_FREQUENCY, rate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                          ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
  if (!output->context) throw std::runtime_error("cannot open OpenAL's loopback device");
  return std::make_unique<Mixer>(std::move(output));
}

Mixer::Mixer(std::unique_ptr<Output> output) : _output(std::move(output)) {}

// The channels are declared after the output and so destroyed first, while the context their
// sources belong to still exists.
Mixer::~Mixer() = default;

void Mixer::Feed(double elapsed) {
  std::map<const AudioGroup*, float> totals;
  for (const MixerChannel& channel : _channels) totals[channel.Group()] += channel.WantedGain();

  for (MixerChannel& channel : _channels) {
    const AudioGroup* group = channel.Group();
    const bool crowded = group && totals[group] > group->ceiling;
    // Under a ceiling of 1, voices that want 1 and 0.6 are scaled by 1 / 1.6 and get 0.625 and
    // 0.375.
    channel.Feed(channel.WantedGain() * (crowded ? group->ceiling / totals[group] : 1), elapsed);
  }

  _channels.remove_if([](const MixerChannel& channel) { return channel.IsOver(); });
}

void Mixer::Render(std::span<StereoFrame> frames) {
  alcRenderSamplesSOFT(_output->device, frames.data(), static_cast<ALCsizei>(frames.size()));
}

}  // namespace engine
