#pragma once

#include <vector>

#include "app/Engine.h"

namespace aurelith {

struct EnableDisableTimingObj {
  Ref<Object> go;
  bool state = false;  ///< True shows the object, false hides it.
  float delay = 0;     ///< Seconds after the enabling.

  static constexpr auto Fields() {
    return std::tuple{Field{"go", &EnableDisableTimingObj::go},
                      Field{"state", &EnableDisableTimingObj::state},
                      Field{"delay", &EnableDisableTimingObj::delay}};
  }
};

/// Shows and hides objects by a timetable, which starts afresh each time this is enabled.
class EnableDisableTiming : public Component {
 public:
  std::vector<EnableDisableTimingObj> _timingObjects;

  static constexpr auto Fields() {
    return std::tuple{Field{"_timingObjects", &EnableDisableTiming::_timingObjects}};
  }

  Routine cEnableDisable(EnableDisableTimingObj entry);

 private:
  void OnEnable() override;
};

}  // namespace aurelith
