#pragma once

#include "app/visuals/VisualSystems.h"

namespace aurelith {

/// Sits on the object of the globe's reflection probe.
class SilverEarthReflectionProbe : public VisualSystem<SilverEarthReflectionProbe> {};

}  // namespace aurelith
