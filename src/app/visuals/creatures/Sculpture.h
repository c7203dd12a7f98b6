#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "app/Engine.h"
#include "engine/assets/Figures.h"

namespace aurelith {

/// An oval cut through a body that runs along z.
struct Section {
  float z = 0;
  float y = 0;  ///< Of its middle.
  float halfWidth = 0;
  float halfHeight = 0;
};

/// A flat shape that narrows to a point: a fin, a feather, a lock of hair. Each of its two edges
/// curves from its root to the tip, drawn towards its bend.
struct Blade {
  Vec3 frontRoot;
  Vec3 frontBend;
  Vec3 tip;
  Vec3 backBend;
  Vec3 backRoot;

  /// Its twin on the other side of the plane x = 0.
  Blade Mirrored() const;

  /// Pointed at both ends, and about `width` across at its widest.
  static Blade Leaf(Vec3 root, Vec3 tip, Vec3 width);
};

/// A figure of light, or one limb of it: a skin of triangles and the strokes that outline it.
struct Sculpture {
  std::vector<Vec3> vertices;
  std::vector<std::uint32_t> indices;
  Figure strokes;

  /// A smooth skin over `sections`, which are in order along z.
  void AddBody(std::initializer_list<Section> sections);
  /// The skin alone has soft edges; this also strokes the lines of its back and its belly.
  void AddOutlinedBody(std::initializer_list<Section> sections);
  /// An ovoid around the z axis.
  void AddBall(const Section& middle, float halfLength);
  void AddBlade(const Blade& blade);
  /// The blade and its mirror image.
  void AddPair(const Blade& blade);
};

}  // namespace aurelith
