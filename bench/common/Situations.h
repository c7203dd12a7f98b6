#pragma once

#include <cstddef>

#include "app/catalogue/ActivationData.h"
#include "support/Rig.h"

/// Ways to bring the real main scene to where it is measured.
namespace bench {

/// The number of activation scenes that the app ships.
inline constexpr int kSceneCount = 12;
/// Seconds after which all of a scene's late arrivals are there.
inline constexpr float kGrownAge = 160;
/// Waiting in long frames is cheap.
inline constexpr float kLongFrame = 0.25f;
/// Where the camera rests after an activation.
inline constexpr float kNearEarth = 155;

/// The first record of the catalogue for each scene. Throws unless there are `kSceneCount`.
aurelith::ActivationList OneRecordPerScene();

/// Plays the records one after the other, with nothing to answer or to touch first.
void PlayAsPlaylist(const aurelith::ActivationList& records, float secondsEach);

/// Stores a location feed of so many places, for `PyramidDataLoader::UpdatePyramids` to read.
void StoreLocations(test::Rig& rig, int count);

/// So many pyramids, all active, on a globe that fills the screen's width.
void ActivatePyramids(test::Rig& rig, int count);

/// With one group unfolded, which fills it.
void OpenLocationList(test::Rig& rig);

}  // namespace bench
