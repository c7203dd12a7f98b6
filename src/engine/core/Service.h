#pragma once

#include <stdexcept>

#include "engine/core/TypeName.h"

namespace engine {

/// Base of a part of the running program that exists once: while one lives, `T::Current()` reaches
/// it from anywhere on the main thread. `Application` owns the engine's; a test of one part may
/// make just those it needs.
template <class T>
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  static bool Exists() { return _current != nullptr; }

  static T& Current() {
    if (!_current) throw std::logic_error("no running " + TypeName(typeid(T)));
    return static_cast<T&>(*_current);
  }

 protected:
  Service() {
    if (_current) throw std::logic_error("a second " + TypeName(typeid(T)));
    _current = this;
  }
  ~Service() { _current = nullptr; }

 private:
  static inline Service* _current = nullptr;
};

}  // namespace engine
