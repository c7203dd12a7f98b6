#pragma once

#include <limits>
#include <vector>

#include "engine/render/Batch.h"
#include "engine/render/Primitives.h"
#include "engine/render/View.h"

namespace engine {

/// Lays lines and sprites out in the picture. Working in pixels is what keeps their edges smooth
/// at any distance.
class Projector {
 public:
  /// Forgets the occluder.
  void SetView(const View& view);

  /// From now on, lines that lie wholly behind this solid ball are left out.
  void SetOccluder(const Sphere& ball);

  /// Whether any of the sphere may be in the picture and, if it is `occludable`, past the occluder.
  bool Sees(const Sphere& world, bool occludable) const;

  /// `matrix` places the points in the world; null when they are there already.
  void AddLine(Batch& batch, const Line& line, const Material& material, const Mat4* matrix);

  /// A fringe one pixel wide along the mesh's open edges, drawn as lines are, which smooths them
  /// for a fraction of what multisampling costs.
  void AddRim(Batch& batch, const Mesh& mesh, const Mat4& matrix, Color color,
              bool doubleSided) const;

  /// Returns whether it is in the picture.
  bool AddSprite(Batch& batch, const Sprite& sprite) const;

  /// A sprite around `centre`, in pixels from the middle of the picture.
  void AddQuad(Batch& batch, Vec2 centre, Vec2 halfSize, float depth, Color color) const;

 private:
  /// A point of a line in view space.
  struct Knot {
    Vec3 seen;
    float width;
    Color color;
  };

  /// The same in the picture, in pixels from its middle.
  struct Joint {
    Vec2 pixel;
    float depth;
    /// Where the ribbon has faded to nothing, and the width of that fade.
    float reach;
    float feather;
    Color color;
  };

  /// The space that a ball hides, in view space: a cone from the eye, beyond the ball's horizon.
  struct Shadow {
    Vec3 axis;
    float sine = 0;
    float cosine = 1;
    float start = std::numeric_limits<float>::infinity();

    bool Holds(const Vec3& seen, float radius) const;
  };

  static Knot Between(const Knot& a, const Knot& b, float t);
  Joint Project(const Knot& knot, const Material& material) const;
  void AddClipped(Batch& batch, const Material& material);
  void AddRibbon(Batch& batch, bool closed);
  /// The two vertices across the ribbon; `side` is the way to its left edge.
  Mesh::Index AddRung(Batch& batch, const Joint& joint, Vec2 side) const;
  float DepthAt(float inverseDistance) const { return _depthBias + _depthScale * inverseDistance; }

  View _view;
  Mat4 _worldToView;
  Shadow _shadow;
  Vec2 _pixelToClip;
  float _depthBias = 0;
  float _depthScale = 0;
  /// What comes nearer than this is cut off.
  float _nearest = 0;
  std::vector<Knot> _knots;
  std::vector<Joint> _joints;
};

}  // namespace engine
