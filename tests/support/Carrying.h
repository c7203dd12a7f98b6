#pragma once

#include <functional>

#include "engine/core/Object.h"

namespace test {

/// A `T` on a new top-level object. `setUp` runs before the component comes to life.
template <class T>
T& Carrying(const std::function<void(T&)>& setUp = {}) {
  T* component = nullptr;
  engine::Build([&] {
    component = &engine::Object::Create("Carrier").Add<T>();
    if (setUp) setUp(*component);
  });
  return *component;
}

}  // namespace test
