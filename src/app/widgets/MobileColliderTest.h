#pragma once

#include "app/Engine.h"

namespace engine {
class ColliderButton;
}

namespace aurelith {

/// Lets a finger press the collider button on its object. On a desktop it removes itself.
class MobileColliderTest final : public Component {
 private:
  void OnCreate() override;
  void OnUpdate() override;

  Ref<ColliderButton> colliderButton;
};

}  // namespace aurelith
