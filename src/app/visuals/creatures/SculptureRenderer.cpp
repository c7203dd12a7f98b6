/*
 * Hands the skin as a mesh and each stroke as a line to the batcher, both in the sculpture's own
 * space along with the object's matrix.
 */
#include "app/visuals/creatures/SculptureRenderer.h"

#include <algorithm>

#include "engine/render/Batcher.h"

namespace aurelith {

void SculptureRenderer::OnCreate() {
  _skin.SetVertices(sculpture.vertices);
  _skin.SetIndices(sculpture.indices);
  _restBounds = _skin.Bounds();
}

Sphere SculptureRenderer::Bounds() const { return _restBounds.Transformed(Owner().LocalToWorld()); }

void SculptureRenderer::Draw(Batcher& batcher) const {
  const Material& look = MaterialOrDefault();
  const Mat4& matrix = Owner().LocalToWorld();
  // Starts from the rest shape each time, so bends do not add up from frame to frame.
  if (bend) _skin.SetVertices(Bent(sculpture.vertices));
  batcher.AddMesh(_skin, matrix, look, skinColor);
  for (const Stroke& stroke : sculpture.strokes) {
    batcher.AddLine(
        {Bent(stroke.points), stroke.closed, strokeColor, strokeColor, strokeWidth, strokeWidth},
        look, &matrix);
  }
}

std::vector<Vec3> SculptureRenderer::Bent(std::vector<Vec3> points) const {
  if (bend) std::ranges::transform(points, points.begin(), bend);
  return points;
}

}  // namespace aurelith
