#pragma once

#include "app/Engine.h"

/// What stands in the 3D world. North is +y, longitude 0 faces -z and 90 degrees east faces +x.
namespace aurelith {

class CubeIntroAnimation;

inline constexpr float kGlobeRadius = 43;

void BuildCameraRig();

/// Gives `MainLogic` its skies and shows the first.
void BuildSkies();

/// All of the Earth view that belongs to the main scene: what surrounds the globe.
void BuildEarthView();
/// The faint grid and the geodesic net on the globe.
Object& BuildGridLines();
/// The set that the locations are placed in, with its loader, sound and colours.
Object& BuildPyramidSet();

/// The cube in its plexus below `intro`, and the sun that it brings in. Needs the camera rig and
/// the Earth view.
CubeIntroAnimation& BuildIntroCube(Object& intro);

/// The second scene: the globe and its reflection probe.
Routine LoadEarthScene();

}  // namespace aurelith
