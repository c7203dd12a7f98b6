#pragma once

#include "app/Engine.h"

namespace aurelith {

/// Hides its object, once.
class DisableGameObjectAfterTime : public Component {
 public:
  float _cleanupTime = 0;  ///< Seconds after its first frame.

  static constexpr auto Fields() {
    return std::tuple{Field{"_cleanupTime", &DisableGameObjectAfterTime::_cleanupTime}};
  }

 private:
  void OnStart() override { StartRoutine(cHideLater()); }

  Routine cHideLater() {
    co_await Seconds{_cleanupTime};
    Owner().Hide();
  }
};

}  // namespace aurelith
