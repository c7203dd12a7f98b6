/*
 * Reads a file whole into shared memory and keeps the bytes once they prove to decode. `Length`
 * relies on `LoadData`, which sets bytes and length together.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Outside.h"
#include "platform/Files.h"

namespace engine {

SharedClip AudioClip::Packaged(std::string name) {
  return std::make_shared<AudioClip>(Outside::AssetsFolder(), std::move(name));
}

AudioClip::AudioClip(std::filesystem::path folder, std::string name)
    : _folder(std::move(folder)), _name(std::move(name)) {}

float AudioClip::Length() {
  // The length outlives `FreeData`, so a freed clip is not read again just to be measured. A clip
  // that failed to load is tried again at each call.
  if (_length == 0) LoadData();
  return _length;
}

AudioClip::LoadResult AudioClip::LoadData() {
  if (_data) return LoadResult::Loaded;

  const auto path = platform::PathInside(_folder, _name);
  auto bytes = path ? platform::ReadFile(*path) : std::nullopt;
  if (!bytes || bytes->empty()) return LoadResult::Missing;

  ClipData data = std::make_shared<const std::string>(std::move(*bytes));
  const VorbisStream stream(data);
  if (!stream.IsValid()) return LoadResult::NotVorbis;

  _length = static_cast<float>(stream.Length());
  _data = std::move(data);
  return LoadResult::Loaded;
}

}  // namespace engine
