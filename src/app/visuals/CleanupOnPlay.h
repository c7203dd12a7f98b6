#pragma once

#include "app/Engine.h"

namespace aurelith {

/// Marks an object that only helps to compose a scene: it is destroyed as it comes to life.
class CleanupOnPlay : public Component {
  void OnCreate() override { Owner().Destroy(); }
};

}  // namespace aurelith
