/*
 * Brings components to life in batches, runs their starts and steps, and frees what was destroyed.
 * Components added during a build gather in one list until the outermost build returns. Destroyed
 * ones leave the step lists only in `FreeDestroyed`, so the loops before it test `_live`.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::size_t CountBelow(const Object& object) {
  std::size_t count = object.ChildCount();
  for (std::size_t i = 0; i < object.ChildCount(); ++i) count += CountBelow(object.Child(i));
  return count;
}

}  // namespace

World::~World() { Clear(); }

std::vector<Component*> World::Collect(const std::function<void()>& build) {
  // A nested build adds to the outer list and returns nothing, so its components come to life with
  // the outer batch.
  if (_underConstruction) {
    build();
    return {};
  }
  std::vector<Component*> added;
  _underConstruction = &added;
  try {
    build();
  } catch (...) {
    // Without this, later builds would pass for nested ones and write to a vector that is gone.
    _underConstruction = nullptr;
    throw;
  }
  _underConstruction = nullptr;
  for (Component* component : added) component->_built = true;
  return added;
}

void World::Build(const std::function<void()>& build) {
  const std::vector<Component*> added = Collect(build);
  for (Component* component : added) {
    // Tested just before each `Create`, because an earlier one may have hidden this object.
    // `BuildScene` instead decides for the whole batch beforehand.
    if (component->Owner().IsActive()) component->Create();
  }
  for (Component* component : added) component->Refresh();
}

void World::BuildScene(const std::function<void()>& build) {
  std::vector<Component*> added = Collect(build);
  std::erase_if(added, [](const Component* component) { return !component->Owner().IsActive(); });
  for (Component* component : added) component->Create();
  for (Component* component : added) component->Refresh();
}

void World::Welcome(Component& component) {
  // Outside a build this is a batch of one; inside, the component joins the running batch.
  Build([&] { _underConstruction->push_back(&component); });
}

void World::Enlist(Component& component) {
  if (!component._started) _awaitingStart.push_back(&component);
  for (std::size_t step = 0; step < Component::kStepCount; ++step) {
    // The flag keeps a component that enlists again from being listed, and run, twice in a step.
    if (!component._wantsStep[step] || component._listedForStep[step]) continue;
    component._listedForStep[step] = true;
    _stepped[step].push_back(&component);
  }
}

void World::StartComponents() {
  while (!_awaitingStart.empty()) {
    // `OnStart` may enlist more components; they go into the emptied list and start in the next
    // round.
    for (Component* component : std::exchange(_awaitingStart, {})) {
      if (!component->_live || component->_started) continue;
      component->_started = true;
      component->Run(&Component::OnStart);
    }
  }
}

void World::RunStep(Component::Step step, void (Component::*hook)()) {
  StartComponents();
  const std::vector<Component*>& components = _stepped[step];
  // Hooks may append to this list, so it is walked by index; newcomers wait for the next run of
  // the step.
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {
    Component& component = *components[i];
    if (component._live && component._started) component.Run(hook);
  }
}

void World::FreeDestroyed() {
  // The lists drop dead components before the memory is freed below, or they would keep dangling
  // pointers.
  std::erase_if(_awaitingStart, [](const Component* component) { return !component->_live; });
  for (std::size_t step = 0; step < Component::kStepCount; ++step) {
    std::erase_if(_stepped[step], [step](Component* component) {
      component->_listedForStep[step] = component->_live && component->_wantsStep[step];
      return !component->_listedForStep[step];
    });
  }

  for (Component* component : std::exchange(_discardedComponents, {})) {
    std::erase_if(component->Owner()._components,
                  [component](const auto& held) { return held.get() == component; });
  }
  // All are detached before any is freed, since one may hold another.
  for (Object* object : std::exchange(_discardedObjects, {})) {
    if (object->_parent) _detached.push_back(object->Detach());
  }
  _detached.clear();
}

void World::Clear() {
  // Last words may make new objects.
  for (auto objects = _root.Children(); !objects.empty(); objects = _root.Children()) {
    Object::End(objects);
    for (Object* object : objects) Discard(*object);
  }
  FreeDestroyed();
}

void World::Pause(bool paused) {
  for (Component* component : _root.Components(Object::Reach::Shown)) {
    // Tested again for each component, since the list is a copy and an earlier hook may have ended
    // this one.
    if (component->_live) Guarded([&] { component->OnPause(paused); }, &component->Owner());
  }
}

void World::Quit() {
  for (Component* component : _root.Components(Object::Reach::Shown)) {
    if (component->_live) component->Run(&Component::OnQuit);
  }
}

// The root itself is not counted.
std::size_t World::ObjectCount() const { return CountBelow(_root); }

}  // namespace engine
