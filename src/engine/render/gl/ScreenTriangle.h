#pragma once

#include "engine/render/gl/Geometry.h"

namespace engine {

/// Covers the whole target; for programs that start with "screen.vert".
class ScreenTriangle {
 public:
  ScreenTriangle();

  /// Overwrites what is there, with the program in use.
  void Draw() const;

 private:
  Geometry _geometry;
};

}  // namespace engine
