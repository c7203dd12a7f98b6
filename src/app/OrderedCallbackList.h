#pragma once

#include "app/Engine.h"

namespace aurelith {

/// The actions that a scene hangs on a component. They run in the order in which they were added.
using OrderedCallbackList = Event<>;

}  // namespace aurelith
