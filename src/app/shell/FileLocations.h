#pragma once

#include <filesystem>

#include "engine/core/Outside.h"

namespace aurelith {

class FileLocations {
 public:
  /// The persistent data folder.
  static std::filesystem::path GetStreamingRoot() { return engine::Outside::DataFolder(); }
};

}  // namespace aurelith
