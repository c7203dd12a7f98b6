/*
 * Plays real clips and judges the recorded sound by its peak, its sharpest bend and its length.
 * The fixture's stage mixes into a recording, which grows as time passes and is handed over and
 * emptied by TakeRecording. Stage::Run moves frames and sound together, while AudioSystem::Advance
 * moves the sound alone. The last test does without the recording and checks only the player's own
 * clock.
 */
#include <cmath>

#include <sys/resource.h>

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "platform/Files.h"
#include "support/Listening.h"
#include "support/Stage.h"

namespace engine {
namespace {

using test::Peak;
using test::SharpestBend;

/// Stereo at half of full scale. It begins and ends on a crest, where a cut clicks loudest.
constexpr const char* kTone = "tone-220hz-1s.ogg";
constexpr const char* kShortMonoTone = "mono-440hz-half-second.ogg";

/// Cutting the tone off bends the wave by 0.5; the codec alone bends it by less than this.
constexpr float kInaudibleBend = 0.01f;

AudioPlayer& AddPlayer(const std::string& clip, bool looping = false) {
  auto& player = Object::Create("Player").Add<AudioPlayer>();
  player.SetClip(std::make_shared<AudioClip>(test::TestData("audio"), clip));
  player.SetLooping(looping);
  return player;
}

struct AudioPlayerTest : testing::Test {
  // The first call drops what was recorded earlier, so the result covers just these seconds.
  std::vector<StereoFrame> Listen(float seconds) {
    AudioSystem::Current().TakeRecording();
    stage.Run(seconds);
    return AudioSystem::Current().TakeRecording();
  }

  test::Stage stage{{.audio = AudioMode::Loopback}};
};

TEST_F(AudioPlayerTest, ALoopHasNoGapEvenWhileNoFrameRuns) {
  AudioPlayer& player = AddPlayer(kTone, true);
  player.Play();
  stage.Run(0.1f);
  AudioSystem::Current().TakeRecording();
  // The one-second tone has to start over about ten times here with no frame to restart it.
  // PlaybackTime moves with frames, so it still reads 0.1 afterwards.
  AudioSystem::Current().Advance(10);
  const auto heard = AudioSystem::Current().TakeRecording();

  ASSERT_EQ(heard.size(), 10u * AudioSystem::kRecordingRate);
  EXPECT_LT(SharpestBend(heard), kInaudibleBend);
  EXPECT_NEAR(Peak(std::span(heard).last(500)), 0.5f, 0.02f);
  EXPECT_NEAR(player.PlaybackTime(), 0.1f, 0.001f);
}

TEST_F(AudioPlayerTest, ATenMinuteClipIsStreamed) {
  const auto peakMegabytes = [] {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes. It is a high-water mark that never falls, so the first
    // reading has to come before the clip is made.
    return usage.ru_maxrss / 1024;
  };
  const long before = peakMegabytes();
  AudioPlayer& player = AddPlayer("ten-minutes-tone-at-both-ends.ogg");
  player.Play();
  EXPECT_NEAR(Peak(Listen(1)), 0.5f, 0.05f);
  // Decoded, it would take 110 even as 16-bit samples.
  EXPECT_LT(peakMegabytes() - before, 30);

  // One second has been heard and 598 more pass here, which leads to second 599 of 600, inside the
  // tone at the end. Taking the recording each time keeps it from piling up.
  for (int second = 1; second < 599; ++second) {
    AudioSystem::Current().Advance(1);
    AudioSystem::Current().TakeRecording();
  }
  EXPECT_NEAR(Peak(Listen(0.5f)), 0.5f, 0.05f);
}

TEST_F(AudioPlayerTest, NothingThatCanBeDoneToAPlayerClicks) {
  AudioPlayer& player = AddPlayer(kTone, true);
  const std::function<void()> steps[] = {
      [&] { player.Play(); },
      [&] { player.SetVolume(0.1f); },
      [&] { Tween::Volume(player, 1, {.duration = 0.2f}); },
      [&] { player.SetPlaybackTime(0.5f); },
      [&] { player.Play(); },
      [&] { player.SetLooping(false); },
      [&] { player.Stop(); },
      [&] { player.Play(); },
      [&] { player.Owner().Destroy(); },
  };
  stage.Frames(2);
  for (const auto& step : steps) {
    step();
    // This outlasts the tween of 0.2 seconds. The recording is left alone between steps, so a
    // click at any of them reaches the single check below.
    stage.Run(0.3f);
  }
  const auto heard = AudioSystem::Current().TakeRecording();

  // Silence would pass the bend check too, so the tone must be heard near its full 0.5.
  EXPECT_GT(Peak(heard), 0.45f);
  EXPECT_LT(SharpestBend(heard), kInaudibleBend);
  EXPECT_LT(Peak(Listen(0.1f)), 1e-4f);
}

TEST_F(AudioPlayerTest, AMonoClipKeepsItsPitchAndLengthOnBothSides) {
  AudioPlayer& player = AddPlayer(kShortMonoTone);
  player.SetVolume(0.4f);
  player.Play();
  player.Clip()->FreeData();
  const auto heard = Listen(1);

  int crests = 0;
  constexpr float kLevel = 0.1f;
  for (size_t i = 1; i < heard.size(); ++i) {
    ASSERT_EQ(heard[i].left, heard[i].right);
    // Counts upward crossings of half the peak of 0.2, one for each wave: half a second at 440 Hz
    // gives 220.
    crests += heard[i - 1].left < kLevel && heard[i].left >= kLevel;
  }
  EXPECT_NEAR(crests, 220, 2);
  EXPECT_NEAR(Peak(heard), 0.2f, 0.02f);
  EXPECT_LT(Peak(std::span(heard).subspan(heard.size() * 52 / 100)), 1e-4f);

  player.Play();
  EXPECT_NEAR(Peak(Listen(0.1f)), 0.2f, 0.02f);
}

TEST_F(AudioPlayerTest, ACrowdInOneGroupIsNoLouderThanItsCeiling) {
  const auto group = std::make_shared<AudioGroup>(AudioGroup{.volume = 0.5f, .ceiling = 0.8f});
  const auto join = [&] {
    AudioPlayer& player = AddPlayer(kTone, true);
    player.group = group;
    player.Play();
  };
  join();
  EXPECT_NEAR(Peak(Listen(1)), 0.25f, 0.02f);

  for (int i = 0; i < 20; ++i) join();
  stage.Run(0.1f);
  // Twenty-one voices of 0.25 could add up to 5.25. The expected 0.4 is the ceiling of 0.8 times
  // the group's volume of 0.5.
  EXPECT_NEAR(Peak(Listen(0.2f)), 0.4f, 0.02f);
}

TEST_F(AudioPlayerTest, EndedVoicesGiveTheirSourcesBack) {
  AudioPlayer& player = AddPlayer(kShortMonoTone);
  constexpr int kMoreThanOpenAlHas = 300;
  for (int i = 0; i < kMoreThanOpenAlHas; ++i) {
    player.Play();
    // Plays again long before the half second is over. If replaced voices kept their sources, the
    // last Play would find none and stay silent.
    stage.Frame(0.05f);
  }
  player.Play();
  stage.Run(0.2f);
  EXPECT_NEAR(Peak(Listen(0.1f)), 0.5f, 0.03f);
}

TEST_F(AudioPlayerTest, MutatedClipsPlayOrAreRefused) {
  const test::TempFolder folder;
  const std::string original = *platform::ReadFile(test::TestData("audio") / kTone);
  const auto anywhere = [&] { return static_cast<size_t>(Random::Int(0, std::ssize(original))); };
  AudioPlayer& player = AddPlayer(kTone, true);

  int played = 0;
  constexpr int kRounds = 100;
  for (int round = 0; round < kRounds; ++round) {
    std::string bytes = original;
    if (round % 3 == 0) bytes[anywhere()] ^= 0x55;
    if (round % 3 == 1) bytes.erase(anywhere(), anywhere());
    if (round % 3 == 2) bytes.insert(anywhere(), original.substr(anywhere()));
    platform::LineFile(folder / "clip.ogg").Append(bytes);
    player.SetClip(std::make_shared<AudioClip>(folder.Path(), "clip.ogg"));
    player.Play();
    played += player.IsPlaying();
    EXPECT_LE(Peak(Listen(0.05f)), 1.0f);
  }
  EXPECT_GT(played, 0);
  // Each round must either play or log one refusal, so the two counts add up to kRounds.
  EXPECT_EQ(stage.Logged("cannot be loaded"), kRounds - played);
}

TEST(AudioPlayer, ClipsTakeTheirTimeWhenNothingIsMixed) {
  test::Stage stage;
  AudioPlayer& player = AddPlayer(kTone);
  player.SetPlaybackTime(0.25f);
  player.Play();
  stage.Run(0.7f);
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_NEAR(player.PlaybackTime(), 0.95f, 0.001f);
  stage.Run(0.1f);
  EXPECT_FALSE(player.IsPlaying());

  player.SetLooping(true);
  EXPECT_FALSE(player.IsPlaying());
  player.Play();
  // Two and a half rounds leave the clip at 0.5. With looping off it is still playing at 0.9 and
  // has ended by 1.1.
  stage.Run(2.5f);
  player.SetLooping(false);
  stage.Run(0.4f);
  EXPECT_TRUE(player.IsPlaying());
  stage.Run(0.2f);
  EXPECT_FALSE(player.IsPlaying());

  player.Play();
  player.Owner().Hide();
  EXPECT_FALSE(player.IsPlaying());
  player.Play();
  EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
}  // namespace engine
