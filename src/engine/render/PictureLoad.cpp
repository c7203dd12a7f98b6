#include "engine/render/PictureLoad.h"

#include <mutex>

#include "engine/core/Log.h"
#include "engine/render/Mipmaps.h"
#include "platform/Files.h"

namespace engine {
namespace {

/// The picture, followed by its mipmaps if it is to have any. Empty when it cannot be read.
std::vector<Picture> DecodeLevels(const std::function<std::optional<Picture>()>& decode,
                                  bool mipmaps) {
  // Decoding takes some three times the picture's own memory, so loads wait their turn.
  static std::mutex oneAtATime;
  const std::scoped_lock turn(oneAtATime);
  std::vector<Picture> levels;
  std::optional<Picture> picture = decode();
  if (!picture) return levels;
  if (mipmaps) levels = Mipmaps(*picture);
  levels.insert(levels.begin(), std::move(*picture));
  return levels;
}

}  // namespace

PictureLoad::PictureLoad(std::filesystem::path file, std::function<std::optional<Picture>()> decode,
                         bool mipmaps)
    : _file(std::move(file)),
      _result(std::async(std::launch::async, DecodeLevels, std::move(decode), mipmaps)) {}

std::optional<Picture> PictureLoad::Decode(const std::filesystem::path& file) {
  return Picture::Decode(platform::ReadFile(file).value_or(""));
}

bool PictureLoad::IsDone() const {
  return _result.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
}

std::vector<Picture> PictureLoad::Take() {
  std::vector<Picture> levels = _result.get();
  if (levels.empty()) {
    Log::Error("The picture {} cannot be read", _file.string());
    levels.push_back({1, 1, 4, {0, 0, 0, 255}});
  }
  return levels;
}

}  // namespace engine
