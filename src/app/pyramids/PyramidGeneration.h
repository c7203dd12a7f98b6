#pragma once

#include <memory>
#include <string>

#include "app/Engine.h"

namespace engine {
class Mesh;
}

namespace aurelith {

/// Makes the two halves of a pyramid: a mesh and eight edge lines each. A half's lines mirror its
/// mesh in the plane y = 0.
class PyramidGeneration : public Single<PyramidGeneration> {
 public:
  static constexpr float kHalfWidth = kPi;
  static constexpr float kHeight = 4;

  Template _lineRenderer;  ///< Carries a line that draws in its own space.

  /// A new mesh with its base at y = 0 and its apex above.
  static std::shared_ptr<Mesh> ConstructBottomPyramid();
  /// A new mesh with its apex at the origin and its base above.
  static std::shared_ptr<Mesh> ConstructTopPyramid();
  static void ConstructBottomPyramidLines(Object& parent);
  static void ConstructTopPyramidLines(Object& parent);

  void CreateLineRenderer(std::string name, Object& parent, Vec3 first, Vec3 second) const;
};

}  // namespace aurelith
