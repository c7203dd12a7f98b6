/*
 * Presses the button when a fresh touch lands on its object, looking at the touch itself first,
 * then at the interface, and casting a ray only when both leave the way open.
 */
#include "engine/physics/ColliderButton.h"

#include "engine/core/Input.h"
#include "engine/core/Outside.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Interface.h"
#include "platform/Device.h"

namespace engine {

bool ColliderButton::IsNewlyTouched() const {
  const std::span<const Touch> touches = Input::Touches();
  if (touches.size() != 1 || touches[0].phase != TouchPhase::Began) return false;
  if (!Interface::HitsAt(touches[0].position).empty()) return false;
  const std::optional<RayHit> hit = Physics::RaycastFromScreen(touches[0].position);
  // The hit names the collider's own object, so a collider on a child does not count.
  return hit && hit->object == &Owner();
}

void ColliderButton::OnUpdate() {
  if (!platform::IsMobile(Outside::Device().Kind()) && IsNewlyTouched()) Press();
}

}  // namespace engine
