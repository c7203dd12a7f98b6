#pragma once

#include "engine/core/Component.h"
#include "engine/render/PostProfile.h"

namespace engine {

/// Applies a profile to the picture of the camera on the same object, while it is live.
class PostProcessing : public Component {
 public:
  std::shared_ptr<PostProfile> profile = std::make_shared<PostProfile>();

  static constexpr auto Fields() { return std::tuple{Field{"profile", &PostProcessing::profile}}; }
};

}  // namespace engine
