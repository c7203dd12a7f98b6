#pragma once

#include "app/Engine.h"

namespace aurelith {

/// Has no behaviour; scenes may carry it.
class Anchor3DInUI : public Component {
 public:
  float _xPct = 0;
  float _yPct = 0;

  static constexpr auto Fields() {
    return std::tuple{Field{"_xPct", &Anchor3DInUI::_xPct}, Field{"_yPct", &Anchor3DInUI::_yPct}};
  }
};

}  // namespace aurelith
