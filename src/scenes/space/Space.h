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

/// The cube in its plexus below `intro`. Needs the camera rig and the Earth view.
CubeIntroAnimation& BuildIntroCube(Object& intro);

/// The light that gathers in the cube and lets the globe go, below `intro`.
void BuildIntroLight(Object& intro, CubeIntroAnimation& cube);

/// The sun that the cube brings in. It stands outside the intro's tree, which may be hidden.
void BuildSun(CubeIntroAnimation& cube);

// The creatures of light.
void BuildDolphins(Object& pod);
void BuildWingedFigure();
void BuildFairy(Object& earth);

/// The second scene: the globe with its dust and its fairy, and its reflection probe.
Routine LoadEarthScene();

}  // namespace aurelith
