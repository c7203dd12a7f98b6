#pragma once

#include "app/Engine.h"
#include "engine/render/Renderer.h"

namespace aurelith {

/// Runs its actions each time the renderer on its object leaves the picture.
class CallActionWhenInvisible : public Component {
 public:
  Event<> _callWhenInvisible;

  static constexpr auto Fields() {
    return std::tuple{Field{"_callWhenInvisible", &CallActionWhenInvisible::_callWhenInvisible}};
  }

 private:
  void OnCreate() override {
    Owner().Need<Renderer>().ViewChanged().Add(Bind(*this, [this](bool inView) {
      if (!inView) _callWhenInvisible.Raise();
    }));
  }
};

}  // namespace aurelith
