/*
 * Applies its own bloom radius on enabling, after noting the profile's value, so that disabling
 * can put that value back.
 */
#include "app/visuals/SetBloom.h"

#include "app/visuals/MainCamera.h"

namespace aurelith {

void SetBloom::OnEnable() {
  const auto& postProcessing = MainCameraObject().Need<PostProcessing>();
  _bloom = BloomCopy(postProcessing);
  _initialBloomRadius.Begin(postProcessing.profile->bloom.radius);
  UpdateBloom(_bloomRadius);
}

void SetBloom::OnDisable() {
  if (const auto radius = _initialBloomRadius.End()) UpdateBloom(*radius);
}

}  // namespace aurelith
