#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/VorbisStream.h"

namespace engine {

/// An Ogg Vorbis file that players share. Its data stays compressed and is decoded while it plays;
/// it is read when first needed, and can be freed and read again.
class AudioClip {
 public:
  enum class LoadResult { Loaded, Missing, NotVorbis };

  /// A clip of the packaged assets, such as "Stars/Song01.ogg".
  static std::shared_ptr<AudioClip> Packaged(std::string name);

  /// `name` is the file's path below `folder`. One that leads out of it is a missing clip.
  AudioClip(std::filesystem::path folder, std::string name);

  const std::string& Name() const { return _name; }

  /// In seconds; 0 when the clip cannot be loaded. Loads it if it never was.
  float Length();

  /// An empty file counts as missing.
  LoadResult LoadData();
  /// A player that is playing the clip keeps what it needs.
  void FreeData() { _data.reset(); }
  /// Null while it is not loaded.
  const ClipData& Data() const { return _data; }

 private:
  std::filesystem::path _folder;
  std::string _name;
  ClipData _data;
  float _length = 0;
};

using SharedClip = std::shared_ptr<AudioClip>;

}  // namespace engine
