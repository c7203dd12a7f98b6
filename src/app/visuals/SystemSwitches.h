#pragma once

#include "app/visuals/VisualSystems.h"

namespace aurelith {

/// Shows a system while it is live and hides it afterwards. Switches keep no count and do not
/// remember what they found: the last call wins.
template <class System>
class SystemActivator : public Component {
  void OnEnable() override { System::Activate(); }
  void OnDisable() override { System::DeActivate(); }
};

/// The opposite of `SystemActivator`.
template <class System>
class SystemDeactivator : public Component {
  void OnEnable() override { System::DeActivate(); }
  void OnDisable() override { System::Activate(); }
};

class DolphinDeactivator : public SystemDeactivator<DolphinSystem> {};
class EarthActivator : public SystemActivator<EarthSystem> {};
class ZovezuvStarActivator : public SystemActivator<ZovezuvStarSystem> {};
class ZovezuvStarDeactivator : public SystemDeactivator<ZovezuvStarSystem> {};

}  // namespace aurelith
