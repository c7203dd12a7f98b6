/*
 * Looks the camera up once, at the start.
 */
#include "app/visuals/LookAtCamera.h"

#include "app/visuals/MainCamera.h"

namespace aurelith {

void LookAtCamera::OnStart() { camTransform = MainCameraObject(); }

void LookAtCamera::OnLateUpdate() {
  const Vec3 toCamera = camTransform->Position() - Owner().Position();
  // Subtracting the offset equals looking from the own position plus the offset.
  Owner().SetRotation(LookRotation(_switchDirection ? toCamera - offsetV3 : -toCamera));
}

}  // namespace aurelith
