/*
 * Saves the camera's profile before replacing it; enabling again keeps the first saved one.
 * Disabling restores nothing, and destruction does so only if `End` yields a value.
 */
#include "app/visuals/ModifyPostProcessing.h"

#include "app/visuals/MainCamera.h"

namespace aurelith {

void ModifyPostProcessing::OnEnable() {
  if (!desktopPostProfile) return;
  _postProcessing = MainCameraObject().Need<PostProcessing>();
  _cameraProfile.Begin(_postProcessing->profile);
  _postProcessing->profile = desktopPostProfile;
}

void ModifyPostProcessing::OnDestroy() {
  const auto profile = _cameraProfile.End();
  if (_postProcessing && profile) _postProcessing->profile = *profile;
}

}  // namespace aurelith
