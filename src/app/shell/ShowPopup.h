#pragma once

#include "app/Engine.h"

namespace aurelith {

/// Marks an activation scene whose text is shown, with an "Activate" button, before it plays.
class ShowPopup : public Component {
 public:
  static constexpr auto Fields() { return std::tuple{}; }
};

}  // namespace aurelith
