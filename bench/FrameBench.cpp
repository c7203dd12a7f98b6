// What whole frames of the real main scene cost, in bare passes.

#include "app/globe/CameraControl.h"
#include "common/Frames.h"
#include "common/Situations.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "support/Activations.h"

namespace bench {
namespace {

using namespace aurelith;

const test::StageOptions kDrawn{.drawing = Drawing::OnRequest};

/// With all its creatures out, from the distance that is the argument.
void EarthView(benchmark::State& state) {
  test::Rig rig({.stage = kDrawn});
  CameraControl::ZoomIn(static_cast<float>(state.range()), 0.1f, 0);
  rig.PressKey(platform::Key::Z);
  rig.Run(3, kLongFrame);
  MeasureFrames(state, rig);
}
BENCHMARK(EarthView)->Arg(333)->Arg(155)->Apply(AsFrames);

/// Fully grown, with the bar.
void ActivationScene(benchmark::State& state) {
  test::Rig rig({.stage = kDrawn});
  const ActivationPtr record = OneRecordPerScene().at(state.range());
  PlayAsPlaylist({record}, 2 * kGrownAge);
  rig.Run(kGrownAge, kLongFrame);
  state.SetLabel(record->Scene.Text());
  MeasureFrames(state, rig);
}
BENCHMARK(ActivationScene)->DenseRange(0, kSceneCount - 1)->Apply(AsFrames);

void PyramidsBehindTheList(benchmark::State& state) {
  test::Rig rig({.stage = kDrawn, .start = test::RigOptions::Start::SkipIntro});
  ActivatePyramids(rig, static_cast<int>(state.range()));
  OpenLocationList(rig);
  MeasureFrames(state, rig);
}
BENCHMARK(PyramidsBehindTheList)->Arg(300)->Arg(3000)->Apply(AsFrames);

/// While it scrolls. It should not depend on the number of rows.
void ActivationMenu(benchmark::State& state) {
  std::string table = test::kShortCatalogueHeader;
  for (std::int64_t i = 0; i < state.range(); ++i) {
    table += fmt::format("Tone {},Low and even,Ruby,None,Frequency,,,x\n", i);
  }
  test::Rig rig(test::WithCatalogue(table, kDrawn));
  test::TapActivation(rig, {"Ruby"});
  auto& list = rig.Find("Activations Panel/Scroll View").Owner().Need<ScrollView>();
  MeasureFrames(state, rig,
                [&] { list.SetOffset(std::fmod(list.Offset() + 17, list.MaxOffset())); });
}
BENCHMARK(ActivationMenu)->Arg(20)->Arg(1000)->Apply(AsFrames);

}  // namespace
}  // namespace bench
