#pragma once

#include <benchmark/benchmark.h>

#include "support/Stage.h"

/// Times whole frames of a stage that draws every frame, and reports beside the time:
/// "passes", the cost of a frame in bare textured full-screen passes, and "drawCalls". Bare passes
/// are timed between the frames, so that both meet the same load on the machine. Register the
/// benchmark with `UseManualTime`.
void MeasureFrames(benchmark::State& state, test::Stage& stage);
