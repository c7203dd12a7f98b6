#pragma once

namespace aurelith {

/// The clip loader and the four players: voice, frequency, star songs and clicks.
void BuildSounds();

}  // namespace aurelith
