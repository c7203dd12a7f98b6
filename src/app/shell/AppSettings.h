#pragma once

#include "app/Engine.h"
#include "engine/core/Outside.h"
#include "platform/Device.h"

namespace aurelith {

/// Keeps the screen from sleeping: an activation is watched without being touched.
class AppSettings : public Component {
  void OnStart() override { Outside::Device().KeepAwake(); }
};

}  // namespace aurelith
