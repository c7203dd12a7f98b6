#pragma once

#include "engine/assets/Figures.h"

namespace engine {

class SceneRecord;

/// The figure that the record's "shape" names, from the members that go with that shape.
Figure ReadFigure(SceneRecord& record);

}  // namespace engine
