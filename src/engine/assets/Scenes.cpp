/*
 * Keeps the scene recipes and rebuilds the main scene on request; a request is just a flag, so
 * several before the next `LoadIfRequested` cause one rebuild.
 */
#include "engine/assets/Scenes.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

void Scenes::Open(Recipes recipes) {
  Current()._recipes = std::move(recipes);
  ReloadMain();
}

Routine Scenes::LoadAdditive(std::size_t index) {
  // Index 1 is element 0; index 0 wraps around and makes `at` throw.
  co_await Current()._recipes.additional.at(index - 1)();
}

void Scenes::LoadIfRequested() {
  if (!std::exchange(_loadRequested, false)) return;
  World::Current().Clear();
  Time::Current().RestartSceneClock();
  Guarded([this] { World::Current().BuildScene(_recipes.main); });
}

}  // namespace engine
