#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"

namespace engine {

/// A recipe for an object tree.
struct Template {
  std::string name;
  /// Fills a new, empty object that has the template's name.
  std::function<void(Object&)> build;

  explicit operator bool() const { return static_cast<bool>(build); }

  /// Makes the tree below `parent` (null: at the top level) and brings it to life. Throws when the
  /// template is empty or its recipe fails, and then leaves nothing behind.
  Object& Instantiate(Object* parent = nullptr) const;

  /// The same, giving the `T` on the tree's root.
  template <class T>
  T& Instantiate(Object* parent = nullptr) const {
    return Instantiate(parent).Need<T>();
  }
};

}  // namespace engine
