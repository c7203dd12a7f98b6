#pragma once

#include <typeinfo>

#include "app/Engine.h"

namespace aurelith::ComponentUtils {

/// Copies the `Fields()` that `T` declares itself. Inherited members, such as a renderer's
/// material, keep their values. Gives the target, or null and no copy when its type is not exactly
/// that of the source.
template <HasFields T>
T* GetCopyOf(Component& target, const T& source) {
  if (typeid(target) != typeid(source)) return nullptr;
  auto& copy = static_cast<T&>(target);
  ForEachField<T>([&]<class Declarer, class Value>(const Field<Declarer, Value>& field) {
    if constexpr (std::is_same_v<Declarer, T>) copy.*field.member = source.*field.member;
  });
  return &copy;
}

/// Adds a copy of `source`, which comes to life with its fields already set.
template <HasFields T>
T* AddComponent(Object& object, const T& source) {
  T* copy = nullptr;
  Build([&] { copy = GetCopyOf(object.Add<T>(), source); });
  return copy;
}

}  // namespace aurelith::ComponentUtils
