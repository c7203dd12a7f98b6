#pragma once

#include "app/Engine.h"

namespace aurelith {

/// Moves its object below another, keeping its local placement, and then removes itself.
class NestOnStart : public Component {
 public:
  Ref<Object> _parent;

  static constexpr auto Fields() { return std::tuple{Field{"_parent", &NestOnStart::_parent}}; }

 private:
  void OnCreate() override {
    Owner().SetParent(_parent.Get(), Space::Local);
    Destroy();
  }
};

}  // namespace aurelith
