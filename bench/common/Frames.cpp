/*
 * Draws frames on request and times each until the device has finished it. MeasureFrames
 * alternates them with bare passes and reports the ratio of the medians, so a 12 ms frame beside a
 * 0.5 ms pass counts as 24 passes.
 */
#include "common/Frames.h"

#include "common/BarePass.h"
#include "common/Timing.h"
#include "engine/render/FrameRenderer.h"

namespace bench {

using engine::FrameRenderer;

double DrawFrame(test::Stage& stage, float seconds) {
  const double start = NowMs();
  stage.Frame(seconds);
  FrameRenderer::Current().Draw();
  FrameRenderer::WaitForDevice();
  return NowMs() - start;
}

void MeasureFrames(benchmark::State& state, test::Stage& stage,
                   const std::function<void()>& beforeFrame) {
  // Enough for the driver to have compiled all that it needs.
  constexpr int kWarmUpFrames = 60;
  // Its constructor already makes GL calls, so it needs the context of a stage that is open.
  const BarePass barePass(stage.device.screenSize.width, stage.device.screenSize.height);
  FrameRenderer::Current().FinishLoading();
  for (int frame = 0; frame < kWarmUpFrames; ++frame) DrawFrame(stage);

  std::vector<double> frames;
  std::vector<double> passes;
  while (state.KeepRunning()) {
    // Runs before DrawFrame starts its clock, so the call itself is not timed.
    if (beforeFrame) beforeFrame();
    frames.push_back(DrawFrame(stage));
    // The benchmark library expects seconds: 8 ms becomes 0.008.
    state.SetIterationTime(frames.back() / 1000);
    const double start = NowMs();
    barePass.Draw();
    passes.push_back(NowMs() - start);
  }
  state.counters["barePassMs"] = Median(passes);
  state.counters["passes"] = Median(frames) / Median(passes);
  state.counters["drawCalls"] = FrameRenderer::Current().Stats().drawCalls;
}

void AsFrames(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(120)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace bench
