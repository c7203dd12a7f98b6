#pragma once

#include <benchmark/benchmark.h>

#include "support/Stage.h"

namespace bench {

/// Runs and draws a frame of a stage with `Drawing::OnRequest`, and returns the milliseconds until
/// its picture was finished.
double DrawFrame(test::Stage& stage, float seconds = test::Stage::kFrameTime);

/// Times such frames, and reports beside the time: "passes", the cost of a frame in bare passes,
/// and "drawCalls". The bare passes are timed between the frames, so that both meet the same load
/// on the machine. Register the benchmark with `Apply(AsFrames)`.
void MeasureFrames(benchmark::State& state, test::Stage& stage,
                   const std::function<void()>& beforeFrame = {});
void AsFrames(benchmark::internal::Benchmark* benchmark);

}  // namespace bench
