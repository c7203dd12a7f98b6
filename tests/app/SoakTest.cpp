#include <set>

#include "app/catalogue/ActivationDataLoader.h"
#include "app/playback/MediaPlayerManager.h"
#include "app/shell/MainLogic.h"
#include "engine/render/FrameRenderer.h"
#include "support/Census.h"
#include "support/Rig.h"

namespace aurelith {
namespace {

using test::Rig;

constexpr float kLongFrame = 1.0f / 3;

/// Runs `round` that many times. The first may fill caches; after it nothing may pile up.
void ExpectFlat(Rig& rig, int rounds, const std::function<void()>& round) {
  // The Earth view has creatures that come and go. A leak would be there once for each scene.
  constexpr std::size_t kSpareCount = 4;
  constexpr std::size_t kSpareBytes = 64 << 10;
  test::Census first;
  std::size_t firstBytes = 0;
  for (int number = 1; number <= rounds; ++number) {
    SCOPED_TRACE(number);
    round();
    ASSERT_THAT(rig.TakeExceptions(), testing::IsEmpty());
    rig.device.log = {};
    const test::Census census = test::TakeCensus();
    const std::size_t bytes = test::HeapBytes();
    if (number == 1) std::tie(first, firstBytes) = std::pair(census, bytes);
    for (const auto& [what, count] : census) EXPECT_LE(count, first.at(what) + kSpareCount) << what;
    // A driver that draws in software keeps its shaders and its work in hand on the heap.
    if (FrameRenderer::Exists()) continue;
    EXPECT_LE(bytes, firstBytes + kSpareBytes);
  }
}

ActivationList OneRowOfEachScene() {
  ActivationList rows = ActivationDataLoader::Records()._activationData;
  std::set<std::string> scenes;
  std::erase_if(rows, [&](const auto& row) { return !scenes.insert(row->Scene.Text()).second; });
  return rows;
}

/// Answers what it asks, and lets it run for a moment.
void Play(Rig& rig, const ActivationPtr& row) {
  MainLogic::PlayActivation(row, true);
  rig.Run(1, kLongFrame);
  while (rig.CanTap("Popup/Button 0")) {
    rig.Tap("Popup/Button 0");
    rig.Run(1, kLongFrame);
  }
  rig.Run(3, kLongFrame);
  ASSERT_TRUE(Object::Find(row->Scene.Text()));
}

void Stop(Rig& rig) {
  MediaPlayerManager::sClose();
  rig.Run(5, kLongFrame);
}

TEST(SlowSoak, NothingPilesUpOverTwoHundredActivations) {
  Rig rig;
  const ActivationList rows = ActivationDataLoader::Records()._activationData;
  ExpectFlat(rig, 2 + 200 / static_cast<int>(rows.size()), [&] {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      Play(rig, rows[i]);
      if (i % 2 == 0) Stop(rig);
    }
    Stop(rig);
  });
}

TEST(SlowSoak, NothingPilesUpOverAnHourOfOnePlaylist) {
  constexpr int kRounds = 4;
  constexpr float kRoundTime = 15 * 60;
  Rig rig;
  const ActivationList rows = OneRowOfEachScene();
  const float entryTime = kRoundTime / static_cast<float>(rows.size());
  const auto playlist = std::make_shared<Playlist>("Hour");
  playlist->_useIthaneVoice = true;
  for (int round = 0; round <= kRounds; ++round) {
    for (const ActivationPtr& row : rows) playlist->AddActivation(row, entryTime);
  }
  MainLogic::PlayPlaylist(playlist);
  const std::string firstTone = rows.front()->Audio.Text() + ".ogg";
  ExpectFlat(rig, kRounds, [&] {
    rig.Run(kRoundTime, kLongFrame);
    // Each count is taken at the same moment of the same scene.
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Tone() == firstTone; }, entryTime));
  });
}

TEST(SlowSoak, NothingPilesUpOnTheGraphicsDevice) {
  test::RigOptions options{.stage = {.drawing = Drawing::OnRequest}};
  options.stage.device.screenSize = {135, 240};
  Rig rig(options);
  ExpectFlat(rig, 3, [&] {
    for (const ActivationPtr& row : OneRowOfEachScene()) {
      Play(rig, row);
      rig.Look();
    }
    Stop(rig);
    rig.Look();
  });
}

}  // namespace
}  // namespace aurelith
