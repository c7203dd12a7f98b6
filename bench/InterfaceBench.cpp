#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Text.h"
#include "support/CanvasStage.h"

namespace engine {
namespace {

/// A panel of menu rows, each with a card, two lines of text and an icon.
ScrollView& AddMenu(test::CanvasStage& stage, std::int64_t count) {
  const ImageStyle glass{.fill = kWhite.WithAlpha(0.1f), .radius = 14, .border = kWhite};
  Rect& panel = stage.AddBox("Panel", {}, {460, 960}).Add<Image>(glass).Area();
  Rect& rows = stage.MakeList(panel, {.padding = Insets::All(20), .spacing = 6});
  for (std::int64_t i = 0; i < count; ++i) {
    Rect& row = rows.AddChild("Row");
    row.Add<Image>(glass);
    row.Add<Button>();
    row.Add<HorizontalStack>(StackStyle{.padding = Insets::All(12)});
    row.AddChild("Label").Add<Text>(fmt::format("Tone {}\n<size=80%>Low and even</size>", i));
    row.AddChild("Arrow").SetSizeDelta({24, 24}).Add<Icon>(IconShape{"M6 9l6 6 6-6"});
  }
  stage.Frame();
  return panel.Owner().Need<ScrollView>();
}

void ScrollOn(ScrollView& list) { list.SetOffset(std::fmod(list.Offset() + 17, list.MaxOffset())); }

/// A frame of scrolling up to its draw list. It should not depend on the number of rows.
void MenuScroll(benchmark::State& state) {
  test::CanvasStage stage;
  ScrollView& list = AddMenu(stage, state.range(0));
  for ([[maybe_unused]] auto pass : state) {
    ScrollOn(list);
    stage.Frame();
    benchmark::DoNotOptimize(&stage.Paint());
  }
}
BENCHMARK(MenuScroll)->Arg(20)->Arg(1000)->Arg(10'000)->Unit(benchmark::kMicrosecond);

/// A frame in which one row changes its height, as while a group opens.
void MenuRelayout(benchmark::State& state) {
  test::CanvasStage stage;
  Rect& row = *AddMenu(stage, state.range(0)).Area().Children()[0]->Children()[0];
  for ([[maybe_unused]] auto pass : state) {
    row.SetHeight(std::fmod(row.Height(), 300.0f) + 7);
    stage.Frame();
  }
}
BENCHMARK(MenuRelayout)->Arg(1000)->Unit(benchmark::kMicrosecond);

void MenuBuild(benchmark::State& state) {
  test::CanvasStage stage;
  for ([[maybe_unused]] auto pass : state) AddMenu(stage, state.range(0)).Owner().Destroy();
}
BENCHMARK(MenuBuild)->Arg(1000)->Unit(benchmark::kMillisecond);

void LongTextMeasure(benchmark::State& state) {
  test::CanvasStage stage;
  std::string prose;
  while (prose.size() < 20'000) prose += "Let your breath find its own pace. ";
  for ([[maybe_unused]] auto pass : state) {
    benchmark::DoNotOptimize(TextBlock(prose).PreferredSize(400));
  }
}
BENCHMARK(LongTextMeasure)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
