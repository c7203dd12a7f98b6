#pragma once

#include "engine/ui/IconShape.h"
#include "engine/ui/paint/Coverage.h"

namespace engine {

/// The icon with its box `side` pixels wide. The origin is the bottom left corner of the box.
Coverage RasteriseIcon(const IconShape& shape, int side);

}  // namespace engine
