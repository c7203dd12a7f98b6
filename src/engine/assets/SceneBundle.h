#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Template.h"

struct zip;

namespace engine {

class ComponentRegistry;

/// A zip archive of scene files, each named after its scene with ".json" added. Every mistake is
/// logged, with the scene's name and the field, and makes the scene count as missing.
class SceneBundle {
 public:
  /// An archive that cannot be opened is logged and holds no scenes.
  SceneBundle(const std::filesystem::path& file, std::shared_ptr<const ComponentRegistry> registry);

  /// The archive's file name.
  const std::string& Name() const { return _name; }

  /// The recipe for a scene, which stays good after the bundle has gone; empty when the scene is
  /// missing or no JSON. Other mistakes throw `SceneError` when it is used.
  Template Load(const std::string& scene) const;

  /// Makes a scene at the top level. Null when it is missing, and then nothing of it was woken or
  /// is left.
  Object* Instantiate(const std::string& scene) const;

 private:
  std::string Unpack(const std::string& entry) const;
  void Report(const std::string& scene, const std::exception& mistake) const;

  std::string _name;
  std::shared_ptr<const ComponentRegistry> _registry;
  std::unique_ptr<zip, void (*)(zip*)> _archive;
};

}  // namespace engine
