#include <chrono>

#include <benchmark/benchmark.h>

#include "app/catalogue/ActivationButton.h"
#include "app/catalogue/ActivationDataLoader.h"
#include "app/playback/MediaPlayerManager.h"
#include "app/shell/PopupManager.h"
#include "engine/assets/Templates.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "support/Activations.h"

namespace aurelith {
namespace {

void DrawFrame(test::Rig& rig) {
  rig.Frame();
  FrameRenderer::Current().WaitForDevice();
}

/// A whole drawn frame of the app while its menu scrolls. It should not depend on the number of
/// rows.
void ActivationMenuScroll(benchmark::State& state) {
  std::string table = test::kShortCatalogueHeader;
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    table += fmt::format("Tone {},Low and even,Ruby,None,Frequency,,,x\n", i);
  }
  test::Rig rig(test::WithCatalogue(table, {.drawing = Drawing::EveryFrame}));
  test::TapActivation(rig, {"Ruby"});
  auto& list = rig.Find("Activations Panel/Scroll View").Owner().Need<ScrollView>();
  for ([[maybe_unused]] auto pass : state) {
    list.SetOffset(std::fmod(list.Offset() + 17, list.MaxOffset()));
    DrawFrame(rig);
  }
}
BENCHMARK(ActivationMenuScroll)
    ->Arg(20)
    ->Arg(1000)
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

/// From a row's action to the end of the first drawn frame, once for each record of the sample
/// catalogue, so that every scene and sky is met for the first time.
void TapToFirstFrame(benchmark::State& state) {
  test::Rig rig({.stage = {.drawing = Drawing::EveryFrame}});
  const ActivationList records = ActivationDataLoader::Records().Listed();
  auto next = records.begin();
  double slowest = 0;
  for ([[maybe_unused]] auto pass : state) {
    auto& row = Templates::Load(ActivationButton::kTemplate).Instantiate<ActivationButton>();
    row.Setup(*next, 0);
    if (++next == records.end()) next = records.begin();
    DrawFrame(rig);

    const auto start = std::chrono::steady_clock::now();
    row.PlayActivation();
    DrawFrame(rig);
    const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(time.count());
    slowest = std::max(slowest, time.count());

    row.Owner().Destroy();
    PopupManager::sHidePopup();
    MediaPlayerManager::sClose();
    rig.Run(1, 0.25f);
  }
  state.counters["slowest ms"] = slowest * 1000;
}
BENCHMARK(TapToFirstFrame)->Iterations(31)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace aurelith
