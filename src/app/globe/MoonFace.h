#pragma once

#include "app/Engine.h"
#include "engine/render/Picture.h"

namespace aurelith {

/// The half of a map of the Moon that faces the Earth, as a disc `side` pixels wide with north up.
Picture MoonNearSide(const Picture& map, int side);

/// That disc as the sun lights it. `lunation` runs from 0 at new Moon over 0.5 at full Moon to 1;
/// a waxing Moon is lit on the right.
Picture MoonInPhase(Picture nearSide, double lunation);

}  // namespace aurelith
