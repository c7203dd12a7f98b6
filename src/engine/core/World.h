#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Service.h"

namespace engine {

/// Owns every object and leads the components through their lives.
class World : public Service<World> {
 public:
  World() = default;
  ~World();

  /// Holds the top-level objects.
  Object& Root() { return _root; }

  /// See `engine::Build`.
  void Build(const std::function<void()>& build);

  /// Like `Build`, but everything that was built active gets `OnCreate`, even if an earlier
  /// `OnCreate` has hidden it.
  void BuildScene(const std::function<void()>& build);

  /// Destroys and frees every object. Never from within a callback.
  void Clear();

  // The steps of a frame.
  void StartComponents();
  void FixedUpdate() { RunStep(Component::kFixedUpdate, &Component::OnFixedUpdate); }
  void Update() { RunStep(Component::kUpdate, &Component::OnUpdate); }
  void LateUpdate() { RunStep(Component::kLateUpdate, &Component::OnLateUpdate); }
  void FreeDestroyed();

  void Pause(bool paused);
  void Quit();

  std::size_t ObjectCount() const;

 private:
  friend class Component;
  friend class Object;

  void Welcome(Component& component);
  void Enlist(Component& component);
  void Discard(Component& component) { _discardedComponents.push_back(&component); }
  void Discard(Object& object) { _discardedObjects.push_back(&object); }
  void KeepUntilEndOfFrame(std::unique_ptr<Object> object) {
    _detached.push_back(std::move(object));
  }

  /// Returns the components that `build` added, or none within an outer build, which gets them.
  std::vector<Component*> Collect(const std::function<void()>& build);
  void RunStep(Component::Step step, void (Component::*hook)());

  Object _root{"", nullptr};

  // Plain pointers are safe here: nothing is freed before it has been taken off these lists.
  std::vector<Component*>* _underConstruction = nullptr;
  std::vector<Component*> _awaitingStart;
  std::array<std::vector<Component*>, Component::kStepCount> _stepped;
  std::vector<Component*> _discardedComponents;
  std::vector<Object*> _discardedObjects;
  std::vector<std::unique_ptr<Object>> _detached;
};

}  // namespace engine
