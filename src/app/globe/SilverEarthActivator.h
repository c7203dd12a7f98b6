/*
 * Instantiates the shared activator template for the reflection probe's type and adds no
 * behaviour.
 */
#pragma once

#include "app/globe/SilverEarthReflectionProbe.h"
#include "app/visuals/SystemSwitches.h"

namespace aurelith {

class SilverEarthActivator : public SystemActivator<SilverEarthReflectionProbe> {};

}  // namespace aurelith
