#pragma once

#include <memory>

#include "app/Engine.h"
#include "engine/render/PostProcessing.h"

namespace aurelith {

/// Gives the camera the profile that is tuned for phones, on every platform.
class CameraPlatformSpecificOptions : public Component {
 public:
  Ref<PostProcessing> _postBehaviour;
  std::shared_ptr<PostProfile> _mobileProfile;

 private:
  void OnCreate() override { _postBehaviour->profile = _mobileProfile; }
};

}  // namespace aurelith
