/*
 * Keeps the component types that a scene can name, under their class names without the namespace.
 * The constructor registers the engine's own types, and Need looks one up on behalf of a scene
 * node.
 */
#include "engine/assets/ComponentRegistry.h"

#include <fmt/core.h>

#include "engine/assets/SceneLooks.h"
#include "engine/core/TypeName.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ColliderButton.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Spline.h"
#include "engine/tween/Timer.h"

namespace engine {

ComponentRegistry::ComponentRegistry() {
  Add<Animator>().Offer<std::string>("SetTrigger", &Animator::SetTrigger);
  Add<BoxCollider>();
  Add<ColliderButton>();
  Add<RigidBody>();
  Add<SphereCollider>();
  Add<Spline>();
  Add<Timer>();
  AddRenderComponents(*this);
}

const ComponentRegistry::Type& ComponentRegistry::Need(const SceneNode& place,
                                                       std::string_view name) const {
  const auto found = _types.find(name);
  // The return below relies on Fail not coming back, since found is the end iterator here.
  if (found == _types.end()) place.Fail(fmt::format("there is no component \"{}\"", name));
  return found->second;
}

ComponentRegistry::Type& ComponentRegistry::NewType(const std::type_info& type) {
  const std::string qualified = TypeName(type);
  // For "engine::Timer" the last colon is at 7, so the key is "Timer". Without a colon, npos + 1
  // wraps to 0 and the whole name is kept.
  Type& added = _types[qualified.substr(qualified.rfind(':') + 1)];
  Entry<Component>(added).Offer<bool>("SetEnabled", &Component::SetEnabled);
  return added;
}

}  // namespace engine
