#include "app/widgets/MobileColliderTest.h"

#include "app/playback/StarSinging.h"
#include "engine/core/Object.h"
#include "engine/core/Outside.h"
#include "engine/physics/ColliderButton.h"
#include "platform/Device.h"

namespace aurelith {

void MobileColliderTest::OnCreate() {
  if (platform::IsMobile(engine::Outside::Device().Kind())) {
    colliderButton = Owner().Need<engine::ColliderButton>();
  } else {
    Destroy();
  }
}

void MobileColliderTest::OnUpdate() {
  if (!colliderButton || !colliderButton->IsNewlyTouched()) return;
  colliderButton->Press();
  StarSinging::PlayRandomOpenButton();
}

}  // namespace aurelith
