/*
 * Measures the renderer on small built stages instead of the whole app. Two benchmarks pass their
 * stage to MeasureFrames, one times only the collecting of markers into batches, and the last
 * follows a stage from its creation through the loading of the globe.
 */
#include <chrono>

#include "BarePass.h"
#include "engine/core/Screen.h"
#include "engine/render/Batcher.h"
#include "engine/render/FrameRenderer.h"
#include "support/RenderProps.h"

namespace {

using namespace engine;

constexpr float kEarthViewDistance = 155;

void SkyAndBloom(benchmark::State& state) {
  test::Stage stage({.drawing = Drawing::EveryFrame});
  test::AddCamera(kEarthViewDistance);
  MeasureFrames(state, stage);
}
BENCHMARK(SkyAndBloom)->UseManualTime()->Unit(benchmark::kMillisecond);

// The argument 0 gives the cost of the globe alone, against which the runs with 30 and 300 markers
// can be set.
void GlobeWithMarkers(benchmark::State& state) {
  test::Stage stage({.drawing = Drawing::EveryFrame});
  test::AddCamera(kEarthViewDistance);
  test::AddGlobe();
  test::AddMarkers(static_cast<int>(state.range()));
  MeasureFrames(state, stage);
}
BENCHMARK(GlobeWithMarkers)
    ->Arg(0)
    ->Arg(30)
    ->Arg(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BatchMarkers(benchmark::State& state) {
  const test::Stage stage;
  const View view = test::AddCamera(kEarthViewDistance).ViewFor(Screen::Size());
  test::AddMarkers(static_cast<int>(state.range()));
  // One batcher serves all rounds, so later rounds can reuse what it holds. The counter below
  // reads the batches of the last round.
  Batcher batcher;
  while (state.KeepRunning()) batcher.Collect(Layer::World, view);
  state.counters["batches"] = static_cast<double>(batcher.Batches().size());
}
BENCHMARK(BatchMarkers)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

/// From opening the window until the globe has loaded behind the first frames.
void FirstFrames(benchmark::State& state) {
  constexpr int kFrames = 200;
  while (state.KeepRunning()) {
    // Taken before the stage exists, so that firstMs includes opening it.
    auto before = std::chrono::steady_clock::now();
    test::Stage stage({.drawing = Drawing::EveryFrame});
    const auto frameMs = [&] {
      stage.Frame();
      FrameRenderer::WaitForDevice();
      // Each interval begins where the previous one ended, which leaves no gap between them. Work
      // done between two calls, such as AddGlobe, therefore counts towards the next frame.
      const auto start = std::exchange(before, std::chrono::steady_clock::now());
      return std::chrono::duration<double, std::milli>(before - start).count();
    };
    test::AddCamera(kEarthViewDistance);
    test::AddLine({-kRight, kRight}, 1, kWhite);
    state.counters["firstMs"] = frameMs();

    test::AddGlobe();
    double longest = 0;
    for (int frame = 0; frame < kFrames; ++frame) longest = std::max(longest, frameMs());
    state.counters["longestMs"] = longest;
  }
}
BENCHMARK(FirstFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
