/*
 * Copies the main camera's position and rotation in every late update, from the object looked up
 * on enabling.
 */
#include "app/globe/FollowCamera.h"

#include "app/visuals/MainCamera.h"

namespace aurelith {

void FollowCamera::OnEnable() { _cameraTransform = MainCameraObject(); }

void FollowCamera::OnLateUpdate() {
  Owner().SetPosition(_cameraTransform->Position());
  Owner().SetRotation(_cameraTransform->Rotation());
}

}  // namespace aurelith
