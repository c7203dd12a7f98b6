/*
 * Builds the app's ready-made playlists in code, anew at each call, so a caller may change its
 * copy without affecting the next. A recipe states one voice setting and one length for all its
 * entries, and a helper expands these into the playlist's parallel lists. Audio and scenes are
 * given by name, and the names are not checked here.
 */
#include "scenes/IncludedPlaylists.h"

namespace aurelith {
namespace {

/// What the media player needs to know of an activation.
struct Entry {
  // The tables below fill these members by position. All are strings, so a changed order would
  // still compile and put texts in the wrong places.
  std::string name;
  std::string group;
  std::string audio;
  std::string scene;
  std::string text;
};

enum class Voice { Speaks, Silent };

PlaylistSO Recipe(std::string name, Voice voice, float minutesEach,
                  const std::vector<Entry>& entries) {
  PlaylistSO recipe;
  recipe._playlistName = std::move(name);
  recipe._playVoice = voice == Voice::Speaks;
  // Minutes become seconds, one time for each entry: three entries of 2 minutes give 120, 120,
  // 120. Index i here belongs to record i below, so both lists must keep the same length.
  recipe._time.assign(entries.size(), minutesEach * 60);
  for (const Entry& entry : entries) {
    // The reference holds only until the next emplace_back may move the records, so it is not kept
    // beyond this round.
    ActivationDataSO& record = recipe._activationData.emplace_back();
    record.Name = entry.name;
    record.MainGroup = entry.group;
    record.Audio = entry.audio;
    record.Scene = entry.scene;
    record.Text = entry.text;
    record.VolumeAdjustment = 1;
  }
  return recipe;
}

}  // namespace

std::vector<PlaylistSO> IncludedPlaylists() {
  // The lengths add up to 3 × 2 = 6, 4 × 4 = 16 and 4 × 5 = 20 minutes; another entry lengthens
  // its playlist by that recipe's minutes. The silent recipe still stores its texts, since the
  // voice setting does not affect how records are filled.
  return {
      Recipe("First Steps", Voice::Speaks, /*minutesEach=*/2,
             {{"Ember", "Ruby", "Tones/Ember", "BasicFrequencyVisualization",
               "One warm tone, drawn as waves that stand on rings."},
              {"Still Water", "Turquoise", "Tones/StillWater", "TidePool",
               "Ripples widen across a dark pool, and motes of light rise from it."},
              {"Star Gate", "Amethyst", "Tones/StarGate", "StarGate",
               "A star tetrahedron turns inside the flower of life."}}),
      Recipe("Among the Stars", Voice::Speaks, /*minutesEach=*/4,
             {{"Open Sky", "Turquoise", "Tones/OpenSky", "Constellation",
               "Small lights travel from star to star."},
              {"Spiral Stair", "Amethyst", "Tones/SpiralStair", "DoubleHelix",
               "Two strands of light wind upward around each other."},
              {"Seven Sisters", "Amethyst", "Tones/SevenSisters", "Constellation",
               "A cluster of stars passes a light from one to the next."},
              {"One Earth", "Master", "Tones/OneEarth", "EarthEmbrace",
               "One small, bright world, wrapped in aurora."}}),
      Recipe("Toward Sleep", Voice::Silent, /*minutesEach=*/5,
             {{"Firefly Grove", "Emerald", "Tones/FireflyGrove", "SpriteGarden",
               "A swarm of small lights plays around a tree."},
              {"Forest Rain", "Emerald", "Tones/ForestRain", "TidePool",
               "The last drops of a shower fall into a pool."},
              {"Night Bloom", "Amethyst", "Tones/NightBloom", "LotusBloom",
               "A lotus opens in the dark, one ring of petals at a time."},
              {"Deep Rest", "Turquoise", "Tones/DeepRest", "BasicFrequencyVisualization",
               "A low tone moves slowly through the rings."}}),
  };
}

}  // namespace aurelith
