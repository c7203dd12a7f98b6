#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <span>

#include "engine/audio/MixerChannel.h"

namespace engine {

/// An OpenAL device with the voices that play on it. One thread uses it throughout.
class Mixer {
 public:
  /// The system's sound device; null when there is none.
  static std::unique_ptr<Mixer> OpenDevice();
  /// A device that mixes `rate` frames a second, and only inside `Render`.
  static std::unique_ptr<Mixer> OpenLoopback(int rate);

  struct Output;
  explicit Mixer(std::unique_ptr<Output> output);
  ~Mixer();

  void Add(std::shared_ptr<const Voice> voice) { _channels.emplace_back(std::move(voice)); }
  bool IsIdle() const { return _channels.empty(); }
  std::size_t VoiceCount() const { return _channels.size(); }

  /// Keeps every voice supplied and at its volume, `elapsed` seconds after the last call.
  void Feed(double elapsed);
  void Render(std::span<StereoFrame> frames);

 private:
  std::unique_ptr<Output> _output;
  std::list<MixerChannel> _channels;
};

}  // namespace engine
