/*
 * Sends the configured zoom and turn to the camera control whenever the component is enabled; the
 * two are independent, so either, both or neither may run.
 */
#include "app/globe/TransitionCamera.h"

#include "app/globe/CameraControl.h"

namespace aurelith {

void TransitionCamera::OnEnable() {
  if (zoom) Zoom();
  if (rotate) Turn();
}

void TransitionCamera::Zoom() const {
  if (zoomFrom) {
    CameraControl::ZoomIn(zoomPositionFrom, zoomPosition, zoomTime, zoomDelay);
  } else {
    CameraControl::ZoomIn(zoomPosition, zoomTime, zoomDelay);
  }
}

void TransitionCamera::Turn() const {
  if (instantRotate) {
    CameraControl::sSetRotation(Euler(rotationTo));
  } else {
    CameraControl::sMoveToRotation(Euler(rotationTo));
  }
}

}  // namespace aurelith
