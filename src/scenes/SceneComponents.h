#pragma once

#include <memory>

namespace engine {
class ComponentRegistry;
}

namespace aurelith {

/// Everything that an activation scene may carry, for `engine::SceneBundle`.
std::shared_ptr<const engine::ComponentRegistry> SceneComponents();

}  // namespace aurelith
