#pragma once

#include <vector>

#include "engine/render/Picture.h"

namespace engine {

/// The picture halved again and again, down to one pixel. It is not among them itself.
inline std::vector<Picture> Mipmaps(const Picture& picture) {
  std::vector<Picture> levels;
  for (const Picture* last = &picture; last->width * last->height > 1; last = &levels.back()) {
    levels.push_back(last->Halved());
  }
  return levels;
}

}  // namespace engine
