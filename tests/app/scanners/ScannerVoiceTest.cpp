/*
 * Speaks the scanner's lines through a rig and compares the clips heard with the names and shares
 * in the voice tables.
 */
#include <map>

#include "app/scanners/ScannerVoice.h"
#include "support/Rig.h"

namespace aurelith {
namespace {

using namespace ScannerVoice;

TEST(ScannerVoice, EveryClipShipsAndEachTakeIsHeardAsOftenAsItsShareSays) {
  test::Rig rig({.start = test::RigOptions::Start::SkipIntro});
  const auto heard = [&rig] {
    rig.Frames(2);
    return rig.Voice();
  };

  for (const char* clip : {kScanning, kRecommended, kPodScanning, kPodComplete}) {
    Say(clip);
    EXPECT_EQ(heard(), std::string(clip) + ".ogg");
  }

  constexpr int kDraws = 200;
  using Takes = std::span<const Take>;
  for (const Takes takes : {Takes(kComplete), Takes(kLocationScanning), Takes(kLocationComplete)}) {
    std::map<std::string, float> shares;
    for (int i = 0; i < kDraws; ++i) {
      SayOneOf(takes);
      shares[heard()] += 1.0f / kDraws;
    }
    EXPECT_EQ(shares.count(""), 0);
    float from = 0;
    for (const Take& take : takes) {
      // The bounds are cumulative: bounds of 0.25 and 1 would mean shares of 0.25 and 0.75. The
      // exchange yields the previous bound and stores this one for the next take, so the table's
      // order matters.
      const float expected = take.below - std::exchange(from, take.below);
      EXPECT_NEAR(shares[std::string(take.clip) + ".ogg"], expected, 0.09f) << take.clip;
    }
  }
}

}  // namespace
}  // namespace aurelith
