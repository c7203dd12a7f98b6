#pragma once

#include <filesystem>

#include "engine/core/Service.h"

namespace platform {
class Culture;
class Device;
class StoredSettings;
}  // namespace platform

namespace engine {

/// The machine as it was handed in, so that a test can be any device, anywhere, on any day.
class Outside : public Service<Outside> {
 public:
  struct Parts {
    platform::Device& device;
    const platform::Culture& culture;
    platform::StoredSettings& stored;
    std::filesystem::path dataFolder;
    std::filesystem::path assetsFolder;
  };

  explicit Outside(Parts parts) : _parts(std::move(parts)) {}

  static platform::Device& Device() { return Current()._parts.device; }
  static const platform::Culture& Culture() { return Current()._parts.culture; }
  static platform::StoredSettings& Stored() { return Current()._parts.stored; }

  /// Where the app keeps its files between runs. It exists.
  static const std::filesystem::path& DataFolder() { return Current()._parts.dataFolder; }

  /// The packaged, read-only files.
  static const std::filesystem::path& AssetsFolder() { return Current()._parts.assetsFolder; }

 private:
  Parts _parts;
};

}  // namespace engine
