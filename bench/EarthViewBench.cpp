#include "BarePass.h"
#include "app/globe/CameraControl.h"
#include "support/Rig.h"

namespace {

using namespace aurelith;

/// The real scene with all its creatures out, from the distance that is the argument.
void EarthView(benchmark::State& state) {
  test::Rig rig({.stage = {.drawing = Drawing::EveryFrame}});
  CameraControl::ZoomIn(static_cast<float>(state.range()), 0.1f, 0);
  rig.PressKey(platform::Key::Z);
  rig.Run(3, 0.25f);
  MeasureFrames(state, rig);
}
BENCHMARK(EarthView)->Arg(333)->Arg(155)->Iterations(200)->UseManualTime()->Unit(
    benchmark::kMillisecond);

}  // namespace
