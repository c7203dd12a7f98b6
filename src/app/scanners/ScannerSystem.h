#pragma once

#include "app/Engine.h"

namespace aurelith {

/// Marks the object that holds the full-screen scanner.
class ScannerSystem : public Component {};

}  // namespace aurelith
