#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Object;

/// One piece of behaviour on an object, made by `Object::Add` and owned by that object. It is live
/// while it is enabled and its object is active. An exception that leaves one of its hooks is
/// logged and ends that call alone.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  /// The object that carries this. Not available in constructors.
  Object& Owner() const { return *_owner; }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);

  /// True from `OnEnable` until `OnDisable`.
  bool IsLive() const { return _live; }

  /// Removes this from its object; `OnDisable` and `OnDestroy` run at once.
  void Destroy();

  /// Runs the routine's first step inside the call. The routine stops when the object is hidden;
  /// on a hidden object it does not start.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { ++_routineGeneration; }

  /// Delayed calls go on while the object is hidden, and are cancelled by name.
  void CallLater(std::string name, float delay, std::function<void()> action);
  void CallRepeatedly(std::string name, float delay, float interval, std::function<void()> action);
  void CancelCalls(std::string_view name);

 protected:
  /// Once, when the object is first active, after its whole template or scene has been built.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first `OnUpdate`.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only after `OnCreate` has run.
  virtual void OnDestroy() {}
  /// The app left the screen (true) or came back (false).
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}
  /// The object or a child of it was shown, hidden, moved in the tree or destroyed, or one of their
  /// components was added, switched or removed. It comes in the midst of the change, also before
  /// `OnCreate` and while hidden: only take a note.
  virtual void OnTreeChanged() {}

 private:
  friend class Object;
  friend class RoutineRun;
  friend class World;

  enum Step { kFixedUpdate, kUpdate, kLateUpdate, kStepCount };

  // A component that does not override a step is asked once and then costs nothing.
  /// Before each physics step of `Time::kFixedStep` seconds.
  virtual void OnFixedUpdate() { _wantsStep[kFixedUpdate] = false; }
  virtual void OnUpdate() { _wantsStep[kUpdate] = false; }
  /// After all updates, routines and tweens of the frame.
  virtual void OnLateUpdate() { _wantsStep[kLateUpdate] = false; }

  /// Runs a hook, logging what it throws.
  void Run(void (Component::*hook)());
  void Create();
  /// Runs `OnEnable` or `OnDisable` when the one that ran last no longer fits.
  void Refresh();
  void Finish();

  Object* _owner = nullptr;
  unsigned _routineGeneration = 0;
  bool _enabled = true;
  bool _built = false;
  bool _created = false;
  bool _live = false;
  bool _started = false;
  bool _destroyed = false;
  std::array<bool, kStepCount> _wantsStep{true, true, true};
  std::array<bool, kStepCount> _listedForStep{};
};

/// Base of a component that exists once and is reached through `T::Instance()`: from the moment it
/// is built, also while it is hidden. The one built last is the instance.
template <class T, class Base = Component>
class Single : public Base {
 public:
  static bool Exists() { return static_cast<bool>(_instance); }

  /// Throws when there is none.
  static T& Instance() {
    if (!_instance) ThrowEmptyRef(typeid(T*));
    return static_cast<T&>(*_instance);
  }

 protected:
  Single() { _instance = static_cast<Component*>(this); }

 private:
  static inline Ref<Component> _instance;
};

}  // namespace engine
