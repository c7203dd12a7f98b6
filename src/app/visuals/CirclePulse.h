#pragma once

#include <string>

#include "app/Engine.h"
#include "engine/render/LineRenderer.h"

namespace aurelith {

/// Clears one colour of its line, in a material of that line's own.
class CirclePulse : public Component {
 public:
  std::string colorID = "_Color";

  static constexpr auto Fields() { return std::tuple{Field{"colorID", &CirclePulse::colorID}}; }

 private:
  void OnCreate() override {
    Owner().Need<LineRenderer>().OwnMaterial()->SetColor(colorID, kClear);
  }
};

}  // namespace aurelith
