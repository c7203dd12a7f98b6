/*
 * On mobile devices, turns a new touch on the collider into a button press with a sound. Elsewhere
 * colliderButton stays empty, so OnUpdate returns at once.
 */
#include "app/widgets/MobileColliderTest.h"

#include "app/playback/StarSinging.h"
#include "engine/core/Outside.h"
#include "engine/physics/ColliderButton.h"
#include "platform/Device.h"

namespace aurelith {

void MobileColliderTest::OnCreate() {
  if (platform::IsMobile(Outside::Device().Kind())) {
    colliderButton = Owner().Need<ColliderButton>();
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
