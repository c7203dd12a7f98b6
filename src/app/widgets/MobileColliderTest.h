#pragma once

#include "engine/core/Component.h"

namespace engine {
class ColliderButton;
}

namespace aurelith {

/// Lets a finger press the collider button on its object. On a desktop it removes itself.
class MobileColliderTest final : public engine::Component {
 private:
  void OnCreate() override;
  void OnUpdate() override;

  engine::Ref<engine::ColliderButton> colliderButton;
};

}  // namespace aurelith
