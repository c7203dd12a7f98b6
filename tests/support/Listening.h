#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/audio/VorbisStream.h"

namespace test {

using Recording = std::span<const engine::StereoFrame>;

/// The names of the clips that the scene's players are playing, sorted.
std::vector<std::string> PlayingClips();

/// Builds the clip loader and the voice, frequency, star-song and click players, without clip
/// lists.
void AddSoundPlayers();

/// The largest sample, from 0 to 1.
float Peak(Recording frames);

/// The sharpest bend in the wave. A low tone hardly bends; a click or a gap does.
float SharpestBend(Recording frames);

}  // namespace test
