#pragma once

#include <memory>

#include "engine/assets/Figures.h"
#include "engine/tween/Gradient.h"

namespace engine {

class Mesh;

/// A skin stretched smoothly from each stroke to the next: a petal, a cone of light, a curtain.
struct Loft {
  /// Two or more, none of them empty.
  Figure strokes;
  /// Lines of vertices, from the first stroke to the last; two or more.
  int rows = 2;
  /// The colours from the first stroke to the last, times those along the strokes.
  Gradient across;
  Gradient along;
  /// The share of its opacity that a column of vertices may lose, by chance. It makes rays.
  float streaks = 0;

  /// Vertices in a row: as many as the finest stroke needs.
  int Columns() const;
  std::shared_ptr<Mesh> MakeMesh() const;
};

}  // namespace engine
