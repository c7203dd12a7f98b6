/*
 * Plays one catalogue record as a one-entry playlist, lets 160 seconds pass in quarter-second
 * steps, and then hands the rig to MeasureFrames for timing. The benchmark's argument is an index
 * into kRows, so one run covers one name, and the record's scene becomes the run's label.
 */
#include "BarePass.h"
#include "app/catalogue/ActivationDataLoader.h"
#include "app/playlists/Playlist.h"
#include "app/shell/MainLogic.h"
#include "support/Rig.h"

namespace {

using namespace aurelith;

/// One catalogue row for each scene.
constexpr const char* kRows[] = {"Ember",        "Red Earth",   "Steady Ground", "Four Directions",
                                 "Hearth Light", "Still Water", "Open Sky",      "Morning Light",
                                 "Star Gate",    "Night Bloom", "Spiral Stair",  "Quiet Cocoon"};

/// Whole frames of the app, with the bar, once the scene's late arrivals are there.
void ActivationFrame(benchmark::State& state) {
  constexpr float kAge = 160;
  test::Rig rig({.stage = {.drawing = engine::Drawing::EveryFrame}});
  const ActivationPtr row = ActivationDataLoader::GetActivationDataFromName(kRows[state.range()]);
  const auto playlist = std::make_shared<Playlist>("Benchmark");
  // 1600 seconds, against the 160 that pass before measuring, so the entry is still playing while
  // frames are timed.
  playlist->AddActivation(row, 10 * kAge);
  MainLogic::PlayPlaylist(playlist);
  rig.Run(kAge, 0.25f);
  state.SetLabel(row->Scene.Text());
  MeasureFrames(state, rig);
}
// DenseRange includes its upper end: 12 names give the arguments 0 to 11.
BENCHMARK(ActivationFrame)
    ->DenseRange(0, std::ssize(kRows) - 1)
    ->Iterations(60)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
