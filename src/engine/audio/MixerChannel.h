#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/Voice.h"

namespace engine {

/// Streams one voice through an OpenAL source.
class MixerChannel {
 public:
  explicit MixerChannel(std::shared_ptr<const Voice> voice);
  ~MixerChannel();
  MixerChannel(const MixerChannel&) = delete;
  MixerChannel& operator=(const MixerChannel&) = delete;

  const AudioGroup* Group() const { return _voice->group.get(); }
  /// How loud the voice wants to be now, before its group's ceiling.
  float WantedGain() const;

  /// Sets the gain and tops up the queue, `elapsed` seconds after the last call.
  void Feed(float gain, double elapsed);
  /// Whether nothing more will be heard of it.
  bool IsOver() const { return _over; }

 private:
  static constexpr int kBufferCount = 8;

  void Refill();
  bool Queue(unsigned buffer);
  int SourceValue(int property) const;

  std::shared_ptr<const Voice> _voice;
  VorbisStream _stream;
  unsigned _source = 0;
  std::array<unsigned, kBufferCount> _buffers{};
  std::vector<unsigned> _freeBuffers;
  double _secondsSinceStop = 0;
  bool _begun = false;
  bool _drained = false;
  bool _over = false;
};

}  // namespace engine
