/*
 * Drives a component's life: `Create`, `Refresh` and `Finish` call its hooks, and their flags keep
 * a repeated call from running one twice. `Refresh` works out from the flags and the owner whether
 * the component is live, and acts when that changes. Routines and delayed calls go to the
 * scheduler in this component's name.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  if (std::exchange(_enabled, enabled) != enabled) Owner().NoteTreeChange();
  Refresh();
}

void Component::Destroy() {
  if (_destroyed) return;
  // Set before the hooks run, so that one calling `Destroy` again returns at once, and `Refresh`
  // finds the component no longer live and disables it.
  _destroyed = true;
  Owner().NoteTreeChange();
  Refresh();
  Finish();
  Expire();
  World::Current().Discard(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (_destroyed || !Owner().IsActive()) return {};
  return Scheduler::Current().Start(*this, std::move(routine));
}

void Component::CallLater(std::string name, float delay, std::function<void()> action) {
  Scheduler::Current().Schedule(
      {this, std::move(name), Time::Now() + delay, std::nullopt, std::move(action)});
}

void Component::CallRepeatedly(std::string name, float delay, float interval,
                               std::function<void()> action) {
  Scheduler::Current().Schedule(
      {this, std::move(name), Time::Now() + delay, interval, std::move(action)});
}

void Component::CancelCalls(std::string_view name) { Scheduler::Current().Cancel(*this, name); }

void Component::Run(void (Component::*hook)()) {
  Guarded([&] { (this->*hook)(); }, _owner);
}

void Component::Create() {
  if (_created || !_built || _destroyed) return;
  _created = true;
  Run(&Component::OnCreate);
}

void Component::Refresh() {
  const bool live = _created && _enabled && !_destroyed && Owner().IsActive();
  if (live == _live) return;
  // Stored before the hook runs: an `OnEnable` that disables its own component then gets
  // `OnDisable` from the nested call.
  _live = live;
  if (live) World::Current().Enlist(*this);
  Run(live ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Finish() {
  // A component that was never created gets no `OnDestroy`.
  if (std::exchange(_created, false)) Run(&Component::OnDestroy);
}

}  // namespace engine
