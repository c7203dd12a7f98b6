#pragma once

#include <filesystem>

#include "app/Engine.h"
#include "engine/core/Outside.h"

namespace aurelith {

class FileLocations {
 public:
  /// The persistent data folder.
  static std::filesystem::path GetStreamingRoot() { return Outside::DataFolder(); }
};

}  // namespace aurelith
