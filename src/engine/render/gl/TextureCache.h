#pragma once

#include <unordered_map>

#include "engine/core/Service.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlHandle.h"

namespace engine {

/// The graphics device's copies of textures. It exists while frames are being drawn.
class TextureCache : public Service<TextureCache> {
 public:
  /// Puts the texture, brought up to date, on a texture unit; null stands for plain white. False
  /// while it is still loading.
  bool Bind(Texture* texture, int unit = 0);

  /// Lets `Update` load the texture before anything is drawn with it.
  void Prefetch(Texture& texture) { EntryFor(texture); }

  /// Once a frame: frees the copies of textures that are gone, and uploads one slice of those that
  /// are loading. Returns whether there was one.
  bool Update();

  /// Blocks until nothing is loading any more.
  void FinishLoading();

 private:
  struct Entry {
    Ref<Texture> texture;
    GlHandle handle;
    int width = 0;
    int height = 0;
    int channels = 0;
  };

  Entry& EntryFor(Texture& texture);
  static void Allocate(Entry& entry);
  /// Hands over at most `rows` of the stale rows.
  static void Upload(Entry& entry, int rows);

  std::unordered_map<const Texture*, Entry> _entries;
  Texture _white{Picture{1, 1, 4, {255, 255, 255, 255}}};
};

}  // namespace engine
