#include "app/visuals/SetBloom.h"

#include "app/visuals/MainCamera.h"

namespace aurelith {

void SetBloom::OnEnable() {
  _bloom = BloomCopy(MainCameraObject().Need<PostProcessing>());
  _initialBloomRadius = _bloom.Radius();
  UpdateBloom(_bloomRadius);
}

}  // namespace aurelith
