#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/Engine.h"

namespace aurelith {

/// What a set-up tool asks of an editor's asset store. The app has no such store: nothing is saved
/// and nothing is found.
class FileSystemHelper {
 public:
  template <class Asset>
  static void SaveAsset(const Asset&, std::string_view /*path*/, std::string_view /*name*/) {}

  static void CreateAssetFoldersIfNonExistant(std::string_view /*path*/) {}

  /// The stored template that an object was made from.
  static Template StoredTemplateOf(const Object&) { return {}; }
  static Template CreateStoredTemplate(const Object&) { return {}; }

  template <class Asset>
  static std::shared_ptr<Asset> CreateAssetOfType(std::string_view /*path*/,
                                                  std::string_view /*name*/) {
    return nullptr;
  }

  static std::string GetAssetPathRelativeToObject(const Object&) { return {}; }
};

using AssetAndFileSystemHelper = FileSystemHelper;

}  // namespace aurelith
