/*
 * Recomputes the brightness from the camera's distance every frame, without clamping.
 */
#include "app/visuals/LensFlareBrightnessByCameraDistance.h"

#include <cmath>

#include "app/globe/CameraControl.h"

namespace aurelith {

void LensFlareBrightnessByCameraDistance::OnUpdate() {
  const float share = (CameraControl::GetDistance() - _minCameraDistance) /
                      (_maxCameraDistance - _minCameraDistance);
  const float brightness = Lerp(_minBrightness, _maxBrightness, share);
  // Equal distances make the division above give an infinity or NaN, which is caught here.
  _lensFlare->brightness = std::isfinite(brightness) ? brightness : _minBrightness;
}

}  // namespace aurelith
