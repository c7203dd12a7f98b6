#pragma once

#include <memory>

#include "app/Engine.h"
#include "app/visuals/Override.h"
#include "engine/render/PostProcessing.h"

namespace aurelith {

/// Gives the main camera another profile, from its enabling until it is destroyed.
class ModifyPostProcessing : public Component {
 public:
  std::shared_ptr<PostProfile> desktopPostProfile;  ///< On every device. Empty changes nothing.

  static constexpr auto Fields() {
    return std::tuple{Field{"desktopPostProfile", &ModifyPostProcessing::desktopPostProfile}};
  }

 private:
  void OnEnable() override;
  void OnDestroy() override;

  Ref<PostProcessing> _postProcessing;
  Override<std::shared_ptr<PostProfile>> _cameraProfile;
};

}  // namespace aurelith
