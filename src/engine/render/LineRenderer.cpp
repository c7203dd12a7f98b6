/*
 * Passes its points to the batcher untransformed, along with the matrix that places them, and
 * multiplies both end widths by the common factor.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Object.h"
#include "engine/render/Batcher.h"

namespace engine {

Sphere LineRenderer::Bounds() const {
  const Sphere bounds = Sphere::Around(positions);
  return useWorldSpace ? bounds : bounds.Transformed(Owner().LocalToWorld());
}

void LineRenderer::Draw(Batcher& batcher) const {
  const Line line{positions,
                  loop,
                  startColor,
                  endColor,
                  startWidth * widthMultiplier,
                  endWidth * widthMultiplier};
  // Null means that the points are in world space already; Bounds makes the same choice.
  batcher.AddLine(line, MaterialOrDefault(), useWorldSpace ? nullptr : &Owner().LocalToWorld());
}

}  // namespace engine
