// What long use leaves behind. Each counter is a growth, and should be about 0.

#include "app/playback/MediaPlayerManager.h"
#include "common/Frames.h"
#include "common/Memory.h"
#include "common/Situations.h"
#include "engine/core/World.h"
#include "engine/render/FrameRenderer.h"
#include "engine/tween/Tweens.h"

namespace bench {
namespace {

using namespace aurelith;

benchmark::UserCounters Holdings() {
  return {{"memoryMb", MemoryMb("VmRSS:")},
          {"objects", static_cast<double>(World::Current().ObjectCount())},
          {"tweens", static_cast<double>(Tweens::Current().Count())},
          {"glResources", FrameRenderer::Current().Stats().resources}};
}

/// Plays all scenes in turn as one playlist, draws each, and returns to the Earth.
void PlayRounds(test::Rig& rig, int rounds, float secondsEach) {
  const ActivationList round = OneRecordPerScene();
  ActivationList records;
  for (int i = 0; i < rounds; ++i) records.insert(records.end(), round.begin(), round.end());
  PlayAsPlaylist(records, secondsEach);
  while (MediaPlayerManager::IsOpen()) {
    rig.Run(secondsEach / 2, kLongFrame);
    DrawFrame(rig);
  }
  rig.Run(30, kLongFrame);
  DrawFrame(rig);
}

/// The first round fills the caches; the rest are 204 activations, and more than an hour.
void LongPlaylist(benchmark::State& state) {
  constexpr int kRounds = 17;
  constexpr float kSecondsEach = 20;
  test::Rig rig({.stage = {.drawing = Drawing::OnRequest}});
  PlayRounds(rig, 1, kSecondsEach);
  const benchmark::UserCounters before = Holdings();
  while (state.KeepRunning()) PlayRounds(rig, kRounds, kSecondsEach);
  for (const auto& [name, after] : Holdings()) state.counters[name] = after - before.at(name);
}
BENCHMARK(LongPlaylist)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
