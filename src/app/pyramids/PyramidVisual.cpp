/*
 * Gives the pyramid its bottom mesh and its liquid level at once, then waits a frame before it
 * moves the object.
 */
#include "app/pyramids/PyramidVisual.h"

#include "app/pyramids/PyramidGeneration.h"
#include "engine/render/LiquidVolume.h"
#include "engine/render/MeshRenderer.h"

namespace aurelith {

Routine PyramidVisual::cFill() {
  constexpr float kLevel = 0.333f;
  _meshFilter->mesh = PyramidGeneration::ConstructBottomPyramid();
  liquidVolume->level = kLevel;
  co_await NextFrame{};
  Owner().SetLocalPosition(_localPosition);
}

}  // namespace aurelith
