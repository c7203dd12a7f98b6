#pragma once

#include <filesystem>
#include <memory>

#include "app/Engine.h"
#include "engine/render/Picture.h"

namespace engine {
class Texture;
}

namespace aurelith {

/// The pictures of one lunation, from new Moon round to new Moon. Only the one that is asked for
/// exists: it is painted from the Moon's map, which loads in the background.
class MoonPictures : public Component {
 public:
  static constexpr std::size_t kCount = 121;

  explicit MoonPictures(std::filesystem::path mapFile);

  /// Shows the picture that was chosen last. Clear until the map has loaded.
  const std::shared_ptr<Texture>& Chosen() const { return _texture; }
  void Choose(std::size_t index);

 private:
  void OnStart() override { StartRoutine(cLoadMap()); }
  Routine cLoadMap();

  std::filesystem::path _mapFile;
  std::shared_ptr<Texture> _texture;
  Picture _nearSide;
  std::size_t _index = 0;
};

}  // namespace aurelith
