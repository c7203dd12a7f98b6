#include <benchmark/benchmark.h>

#include "app/pyramids/PyramidDataLoader.h"
#include "common/Situations.h"
#include "engine/core/Screen.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"

namespace bench {
namespace {

using namespace aurelith;
using namespace engine;

/// The app's own work in a frame: updating and batching, without the rasteriser.
void ActivePyramidsWork(benchmark::State& state) {
  test::Rig rig({.start = test::RigOptions::Start::SkipIntro});
  ActivatePyramids(rig, static_cast<int>(state.range()));
  Batcher batcher;
  while (state.KeepRunning()) {
    rig.Frame();
    batcher.Collect(Layer::World, Camera::Main()->ViewFor(Screen::Size()));
  }
}
BENCHMARK(ActivePyramidsWork)->Arg(300)->Arg(3000)->Iterations(300)->Unit(benchmark::kMillisecond);

/// With their rows, and the first frame, in which they build their meshes and edges.
void ReadAndPlaceLocations(benchmark::State& state) {
  test::Rig rig({.start = test::RigOptions::Start::SkipIntro});
  StoreLocations(rig, static_cast<int>(state.range()));
  while (state.KeepRunning()) {
    PyramidDataLoader::Instance().UpdatePyramids();
    rig.Frame();
  }
}
BENCHMARK(ReadAndPlaceLocations)
    ->Arg(300)
    ->Iterations(1)
    ->Repetitions(5)
    ->DisplayAggregatesOnly()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
