#pragma once

#include "app/Engine.h"

namespace aurelith {

/// Has no behaviour; scenes may carry it.
class CanvasChildrenScalar : public Component {};

}  // namespace aurelith
