/*
 * Times two costs of scene content: building a bundled scene up to its first frame, and advancing
 * a running particle system by one frame.
 */
#include <benchmark/benchmark.h>

#include "engine/assets/SceneBundle.h"
#include "engine/core/World.h"
#include "support/SceneText.h"
#include "support/Stage.h"

namespace {

using namespace engine;

void SceneFromBundleToFirstFrame(benchmark::State& state) {
  test::Stage stage;
  const SceneBundle bundle(Outside::AssetsFolder() / "activations.android",
                           aurelith::SceneComponents());
  for (auto _ : state) {
    bundle.Instantiate("BasicFrequencyVisualization");
    stage.Frame();
    // Empties the world so that scenes do not pile up over the rounds. This is inside the loop, so
    // it is timed too.
    World::Current().Clear();
  }
}
BENCHMARK(SceneFromBundleToFirstFrame)->Unit(benchmark::kMillisecond);

void FrameOfParticles(benchmark::State& state) {
  test::Stage stage;
  // Doubled braces are literal ones to fmt. The argument sets both the particle limit and the
  // rate.
  test::MakeScene(fmt::format(R"({{"ParticleSystem": {{"maxParticles": {0}, "rate": {0},
      "prewarm": true, "swirl": 5, "noise": 1, "attraction": 1}}}})",
                              state.range()));
  // Keeps the cost of the first frame out of the timing.
  stage.Frame();
  for (auto _ : state) stage.Frame();
}
BENCHMARK(FrameOfParticles)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
