#include "app/visuals/ModifyPostProcessing.h"

#include "app/visuals/MainCamera.h"

namespace aurelith {

void ModifyPostProcessing::OnEnable() {
  if (!desktopPostProfile) return;
  _postProcessing = MainCameraObject().Need<PostProcessing>();
  // On a second enabling the camera still holds this one's profile, which is not the one to
  // restore.
  if (_postProcessing->profile != desktopPostProfile) {
    _cameraProfile = std::exchange(_postProcessing->profile, desktopPostProfile);
  }
}

void ModifyPostProcessing::OnDestroy() {
  if (_postProcessing && _cameraProfile) _postProcessing->profile = _cameraProfile;
}

}  // namespace aurelith
