/*
 * Copies the corners chosen by `UpdatePoints` from the tesseract into the line late in each frame.
 * `Init` sets how many points the line has, and the copying never resizes it.
 */
#include "app/visuals/TesseractLineLoop.h"

#include <algorithm>

#include "app/visuals/Tesseract.h"
#include "app/visuals/TesseractLineFizzle.h"
#include "engine/render/LineRenderer.h"

namespace aurelith {

void TesseractLineLoop::UpdatePoints(Tesseract& owner, int i0, int i1, int i2, int i3) {
  UpdatePoints(owner, {i0, i1, i2, i3});
}

void TesseractLineLoop::UpdatePoints(Tesseract& owner, const Indices& indices) {
  tesseract = owner;
  TesseractPointIndices = indices;
}

void TesseractLineLoop::Init(int n) { lr->positions.resize(std::max(n, 0)); }

void TesseractLineLoop::SetLineFizzle(Vec3 p1, Vec3 p2, TesseractLineFizzle& fizzle) {
  fizzle.Owner().SetPosition(Lerp(p1, p2, 0.5f));
  fizzle.Owner().LookAt(p1);
  // Half the distance, because the effect sits at the middle and reaches both ways.
  fizzle.UpdateParticleSystems(glm::distance(p1, p2) / 2);
}

void TesseractLineLoop::OnLateUpdate() {
  if (!tesseract) {
    Owner().Destroy();
    return;
  }
  std::vector<Vec3>& positions = lr->positions;
  // The smaller count decides: a line of two points shows just the first two corners.
  for (std::size_t i = 0; i < std::min(positions.size(), TesseractPointIndices.size()); ++i) {
    positions[i] = tesseract->projectedPoints.at(TesseractPointIndices[i]);
  }
}

}  // namespace aurelith
