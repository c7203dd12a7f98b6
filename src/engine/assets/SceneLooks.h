#pragma once

namespace engine {

class ComponentRegistry;

/// Lets scene files carry what is drawn: lines, meshes, particles, trails, lights and flares.
void AddRenderComponents(ComponentRegistry& registry);

}  // namespace engine
