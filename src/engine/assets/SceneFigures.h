#pragma once

#include "engine/assets/Figures.h"

namespace engine {

class SceneRecord;
class SceneValue;

/// The figure that the record's "shape" names, from the members that go with that shape.
Figure ReadFigure(SceneRecord& record);

/// A list of places, or a shape that is drawn in one stroke.
void ReadValue(const SceneValue& value, Stroke& stroke);

}  // namespace engine
