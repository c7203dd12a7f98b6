/*
 * Decodes Ogg Vorbis bytes in memory through vorbisfile and hands them out as clamped stereo
 * frames. The constructor drops a decoder that is not playable, and the other methods use it
 * unchecked. `Read` gathers the pieces that `ReadSome` decodes, and goes back to the start at the
 * end of a loop.
 */
#include "engine/audio/VorbisStream.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace engine {
namespace {

constexpr long kLowestRate = 4000;
constexpr long kHighestRate = 192'000;

/// Lets the library read bytes in memory as a file.
struct MemoryFile {
  static size_t Read(void* target, size_t size, size_t count, void* file) {
    auto& self = *static_cast<MemoryFile*>(file);
    // Near the end `copy` takes fewer bytes. It throws only for a position beyond the size, which
    // `Seek` never sets.
    const size_t copied = self.data->copy(static_cast<char*>(target), size * count, self.position);
    self.position += copied;
    return copied / size;
  }

  static int Seek(void* file, ogg_int64_t offset, int origin) {
    auto& self = *static_cast<MemoryFile*>(file);
    const auto size = static_cast<ogg_int64_t>(self.data->size());
    if (origin == SEEK_CUR) offset += static_cast<ogg_int64_t>(self.position);
    if (origin == SEEK_END) offset += size;
    // The size itself is a valid position: the library seeks to the end to learn how long the file
    // is.
    if (offset < 0 || offset > size) return -1;
    self.position = static_cast<size_t>(offset);
    return 0;
  }

  static long Tell(void* file) {
    return static_cast<long>(static_cast<MemoryFile*>(file)->position);
  }

  ClipData data;
  size_t position = 0;
};

/// A damaged file can decode to anything, and one wild sample would upset the whole mix.
float Tamed(float sample) { return std::isnan(sample) ? 0 : std::clamp(sample, -1.0f, 1.0f); }

}  // namespace

struct VorbisStream::Decoder {
  explicit Decoder(ClipData data) : source{std::move(data)} {
    // There is no close callback, as the bytes belong to `source`.
    const ov_callbacks callbacks{&MemoryFile::Read, &MemoryFile::Seek, nullptr, &MemoryFile::Tell};
    // The library keeps the address of `source`, so a decoder must not move; the `unique_ptr`
    // around it sees to that.
    opened = ov_open_callbacks(&source, &file, nullptr, 0, callbacks) == 0;
  }
  ~Decoder() {
    if (opened) ov_clear(&file);
  }

  const vorbis_info& Info() { return *ov_info(&file, 0); }

  /// A chain of several streams could change its format on the way.
  bool IsPlayable() {
    // `opened` comes first because the queries after it need an open file.
    return opened && ov_streams(&file) == 1 && ov_pcm_total(&file, -1) > 0 &&
           Info().channels <= 2 && Info().rate >= kLowestRate && Info().rate <= kHighestRate;
  }

  MemoryFile source;
  OggVorbis_File file{};
  bool opened = false;
};

VorbisStream::VorbisStream(ClipData data) : _decoder(std::make_unique<Decoder>(std::move(data))) {
  if (!_decoder->IsPlayable()) _decoder.reset();
}

VorbisStream::~VorbisStream() = default;

int VorbisStream::Rate() const { return static_cast<int>(_decoder->Info().rate); }

double VorbisStream::Length() const { return ov_time_total(&_decoder->file, -1); }

void VorbisStream::Seek(double seconds) { ov_time_seek(&_decoder->file, seconds); }

std::size_t VorbisStream::Read(std::span<StereoFrame> frames, bool looping) {
  std::size_t filled = 0;
  while (filled < frames.size()) {
    std::size_t count = ReadSome(frames.subspan(filled));
    // A clip shorter than the buffer goes round several times: 1000 frames fill 4096 in four full
    // rounds and 96 frames more. After a rewind there is one more try, so a stream that yields
    // nothing even from its start ends the loop.
    if (count == 0 && looping && ov_pcm_seek(&_decoder->file, 0) == 0) {
      count = ReadSome(frames.subspan(filled));
    }
    if (count == 0) break;
    filled += count;
  }
  return filled;
}

std::size_t VorbisStream::ReadSome(std::span<StereoFrame> frames) {
  float** channels = nullptr;
  long count = OV_HOLE;
  // A hole is a gap in the data after which decoding can go on, so it is skipped. Other errors
  // count as the end.
  while (count == OV_HOLE) {
    count = ov_read_float(&_decoder->file, &channels, static_cast<int>(frames.size()), nullptr);
  }
  if (count <= 0) return 0;

  const float* left = channels[0];
  // In mono this is channel 0 again, so both sides get the same sound.
  const float* right = channels[_decoder->Info().channels - 1];
  const auto size = static_cast<std::size_t>(count);
  for (std::size_t i = 0; i < size; ++i) frames[i] = {Tamed(left[i]), Tamed(right[i])};
  return size;
}

}  // namespace engine
