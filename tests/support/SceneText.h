#pragma once

#include <string_view>

#include "engine/assets/SceneBuilder.h"
#include "scenes/SceneComponents.h"

namespace test {

/// Makes the scene that `json` describes, at the top level. Throws `engine::SceneError`.
inline engine::Object& MakeScene(std::string_view json) {
  static const auto kRegistry = aurelith::SceneComponents();
  return engine::SceneBuilder::Read("Scene", json, kRegistry).Instantiate();
}

/// The `T` on the first object of that name.
template <class T>
T& Named(std::string_view name) {
  return engine::Ref<engine::Object>(engine::Object::Find(name))->Need<T>();
}

}  // namespace test
