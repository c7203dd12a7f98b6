#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <vector>

#include "engine/render/Picture.h"

namespace engine {

/// A picture that is being made from a file on another thread.
class PictureLoad {
 public:
  /// `decode` runs on that thread, so it must touch nothing but what it has copied.
  PictureLoad(std::filesystem::path file, std::function<std::optional<Picture>()> decode,
              bool mipmaps);

  /// Reads a PNG or JPEG file on the calling thread.
  static std::optional<Picture> Decode(const std::filesystem::path& file);

  bool IsDone() const;
  /// Waits for the picture and hands it over, once, followed by its mipmaps. A file that cannot be
  /// read is logged, and gives one black pixel.
  std::vector<Picture> Take();

 private:
  std::filesystem::path _file;
  std::future<std::vector<Picture>> _result;
};

}  // namespace engine
