#include "BarePass.h"
#include "app/globe/CameraControl.h"
#include "app/pyramids/LocationReader.h"
#include "app/pyramids/Pyramid.h"
#include "app/pyramids/PyramidDataLoader.h"
#include "app/pyramids/Pyramids.h"
#include "engine/core/Screen.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "platform/Files.h"
#include "support/Locations.h"
#include "support/Rig.h"

namespace {

using namespace aurelith;

constexpr float kEarthViewDistance = 155;

/// The real Earth view, with a working copy of so many locations that has not been read yet.
class EarthRig : public test::Rig {
 public:
  EarthRig(const benchmark::State& state, Drawing drawing)
      : Rig({.stage = {.drawing = drawing}, .start = test::RigOptions::Start::SkipIntro}) {
    platform::WriteFileAtomically(
        DataFolder() / kLocationsFile,
        test::LocationsKml(test::SpreadLocations(static_cast<int>(state.range()))));
    CameraControl::ZoomIn(kEarthViewDistance, 0.1f, 0);
    Settle();
  }

  void ActivateAll() {
    PyramidDataLoader::Instance().UpdatePyramids();
    for (const auto& pyramid : Pyramids::Instance()._pyramids) pyramid->ActivateGo();
    Run(3, 0.05f);
  }
};

/// The app's own work in a frame: updating and batching, without the rasteriser.
void ActivePyramidsWork(benchmark::State& state) {
  EarthRig rig(state, Drawing::Off);
  rig.ActivateAll();
  Batcher batcher;
  while (state.KeepRunning()) {
    rig.Frame();
    batcher.Collect(Layer::World, Camera::Main()->ViewFor(Screen::Size()));
  }
  state.counters["batches"] = static_cast<double>(batcher.Batches().size());
}
BENCHMARK(ActivePyramidsWork)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

void ActivePyramidsBehindTheList(benchmark::State& state) {
  EarthRig rig(state, Drawing::EveryFrame);
  rig.ActivateAll();
  rig.OpenMenu("Locations");
  rig.Tap("Group 0");
  rig.Run(3, 0.1f);
  MeasureFrames(state, rig);
}
BENCHMARK(ActivePyramidsBehindTheList)
    ->Arg(40)
    ->Arg(300)
    ->Arg(3000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// With their rows, and the first frame, in which they build their meshes and edges.
void ReadAndPlaceLocations(benchmark::State& state) {
  EarthRig rig(state, Drawing::Off);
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
