/*
 * Times frames of a stage against a yardstick, one screen-sized texture drawn over the window.
 * Frames and bare passes alternate in one loop; each frame's time goes to the benchmark, and the
 * medians of both become counters.
 */
#include "BarePass.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Screen.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/ScreenTriangle.h"

namespace {

using namespace engine;

/// Enough for the driver to have compiled all that it needs.
constexpr int kWarmUpFrames = 40;

template <class Work>
double SecondsToDraw(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  // Graphics calls may return before the device has done the work, so the clock stops only after
  // this wait.
  FrameRenderer::WaitForDevice();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Sorts its own copy. Of an even count it takes the upper middle value, index 30 of 60, and it
// throws when there are no values.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.at(values.size() / 2);
}

}  // namespace

void MeasureFrames(benchmark::State& state, test::Stage& stage) {
  const Program program("screen.vert", "composite.frag");
  const ScreenTriangle triangle;
  RenderTarget picture(RenderTarget::Format::Color);
  picture.Resize(Screen::Size());
  const auto barePass = [&] {
    RenderTarget::BindWindow(picture.Size());
    program.Use();
    picture.BindAsTexture(0);
    triangle.Draw();
  };

  FrameRenderer::Current().FinishLoading();
  stage.Frames(kWarmUpFrames);
  // An untimed pass, so that the cost of first use stays out of the samples.
  SecondsToDraw(barePass);

  std::vector<double> frames;
  std::vector<double> passes;
  while (state.KeepRunning()) {
    frames.push_back(SecondsToDraw([&] { stage.Frame(); }));
    passes.push_back(SecondsToDraw(barePass));
    state.SetIterationTime(frames.back());
  }
  state.counters["barePassMs"] = Median(passes) * 1000;
  state.counters["passes"] = Median(frames) / Median(passes);
  state.counters["drawCalls"] = FrameRenderer::Current().Stats().drawCalls;
}
