#pragma once

#include "app/Engine.h"

namespace aurelith {

/// Destroys another component, and then itself.
class RemoveScriptAfterTime : public Component {
 public:
  float _cleanupTime = 0;          ///< Seconds after its first frame.
  Ref<Component> _scriptToRemove;  ///< May be empty.

  static constexpr auto Fields() {
    return std::tuple{Field{"_cleanupTime", &RemoveScriptAfterTime::_cleanupTime},
                      Field{"_scriptToRemove", &RemoveScriptAfterTime::_scriptToRemove}};
  }

 private:
  void OnStart() override { StartRoutine(cRemoveLater()); }

  Routine cRemoveLater() {
    co_await Seconds{_cleanupTime};
    if (_scriptToRemove) _scriptToRemove->Destroy();
    Destroy();
  }
};

}  // namespace aurelith
