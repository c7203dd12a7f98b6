#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Log.h"

namespace engine {

enum class ListenerId : std::uint64_t { None };

/// Listeners that run in the order they were added. One added while the event is raised waits for
/// the next time; one removed meanwhile does not run. A listener that throws does not keep the
/// others from running.
template <class... Args>
class Event {
 public:
  ListenerId Add(Callback<Args...> listener) {
    std::erase_if(_listeners, [](const Listener& entry) { return !entry.call; });
    const ListenerId id{++_lastId};
    _listeners.push_back({id, std::move(listener)});
    return id;
  }

  void Remove(ListenerId id) {
    std::erase_if(_listeners, [id](const Listener& entry) { return entry.id == id; });
  }

  void RemoveAll() { _listeners.clear(); }

  void Raise(Args... arguments) {
    for (const Listener& listener : std::vector(_listeners)) {
      const auto same = [&](const Listener& entry) { return entry.id == listener.id; };
      if (std::none_of(_listeners.begin(), _listeners.end(), same)) continue;
      Guarded([&] { listener.call(arguments...); });
    }
  }

  /// Raises the event and drops the listeners that ran. Those that they add stay.
  void RaiseOnce(Args... arguments) {
    for (const Listener& listener : std::exchange(_listeners, {})) {
      Guarded([&] { listener.call(arguments...); });
    }
  }

 private:
  struct Listener {
    ListenerId id;
    Callback<Args...> call;
  };

  std::vector<Listener> _listeners;
  std::uint64_t _lastId = 0;
};

}  // namespace engine
