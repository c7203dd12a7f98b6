#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

namespace engine {

/// The bytes of an Ogg Vorbis file, shared by a clip and whatever is playing it.
using ClipData = std::shared_ptr<const std::string>;

struct StereoFrame {
  float left = 0;
  float right = 0;
};

/// Decodes a mono or stereo Ogg Vorbis file piece by piece.
class VorbisStream {
 public:
  explicit VorbisStream(ClipData data);
  ~VorbisStream();

  /// False when the data is no such file; nothing else may be called then.
  bool IsValid() const { return _decoder != nullptr; }

  /// Frames a second.
  int Rate() const;
  /// In seconds.
  double Length() const;

  void Seek(double seconds);

  /// Fills `frames` and returns how many it wrote: fewer only at the end. With `looping`, the
  /// start follows the end directly.
  std::size_t Read(std::span<StereoFrame> frames, bool looping);

 private:
  struct Decoder;

  /// At least one frame, or none at the end.
  std::size_t ReadSome(std::span<StereoFrame> frames);

  std::unique_ptr<Decoder> _decoder;
};

}  // namespace engine
