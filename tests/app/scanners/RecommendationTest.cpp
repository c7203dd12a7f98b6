/*
 * Tests the choice of records behind a scan without any screen. The fixture fills a recommendation
 * from a list of candidates and redraws it many times; the tests then look at its slots, its
 * printed listing and the playlist made from it. Both redraw rules have to keep the records
 * distinct.
 */
#include <set>

#include "app/scanners/Recommendation.h"
#include "engine/core/Random.h"
#include "support/Stage.h"

namespace aurelith {
namespace {

using Redraw = Recommendation::Redraw;

class Recommending : public testing::Test {
 protected:
  static ActivationPtr Draw() {
    // The size is passed as the upper bound, so Int has to exclude it; otherwise at() would throw.
    return candidates.at(engine::Random::Int(0, static_cast<int>(candidates.size())));
  }

  static Recommendation Shuffled(Redraw rule, const std::vector<std::string>& names) {
    candidates.clear();
    for (const auto& name : names) {
      candidates.push_back(std::make_shared<ActivationData>(ActivationData{.Name = name}));
    }
    Recommendation recommendation(rule);
    recommendation.Fill(candidates, Draw);
    for (int i = 0; i < 100; ++i) recommendation.RedrawOne(candidates, Draw);
    return recommendation;
  }

  // Static, because Draw has no fixture object to read it from. Shuffled clears it for each new
  // set.
  static inline ActivationList candidates;
  test::Stage stage;
};

TEST_F(Recommending, ItHoldsAsManyDifferentRecordsAsItCanAndChangesOnlyWithOneToSpare) {
  for (const Redraw rule : {Redraw::MayStay, Redraw::MustChange}) {
    for (std::size_t count = 0; count <= 5; ++count) {
      SCOPED_TRACE(count);
      // Records of one name still count as different.
      Recommendation recommendation = Shuffled(rule, std::vector<std::string>(count, "Twin"));
      std::set<Recommendation::Slots> seen;
      for (int i = 0; i < 50; ++i) {
        recommendation.RedrawOne(candidates, Draw);
        const Recommendation::Slots& slots = *seen.insert(recommendation.Records()).first;
        std::set<ActivationPtr> records(slots.begin(), slots.end());
        records.erase(nullptr);
        // Records are compared by pointer, with empty slots removed. Two candidates give 2, and
        // five still give 3.
        ASSERT_EQ(records.size(), std::min(count, slots.size()));
      }
      // With up to three candidates each is already in a slot, so nothing may change, not even the
      // order.
      EXPECT_EQ(seen.size() > 1, count > 3);
    }
  }
}

TEST_F(Recommending, ThePlaylistLeavesOutTheNamelessAndDrawsWholeSeconds) {
  const Recommendation recommendation = Shuffled(Redraw::MustChange, {"Émber", "", "Tide"});
  // The nameless record keeps a blank line in the listing but gets no playlist entry.
  EXPECT_EQ(recommendation.Listing(), "ÉMBER\n\nTIDE\n");

  std::set<float> times;
  for (int i = 0; i < 30; ++i) {
    const PlaylistPtr playlist = recommendation.ToPlaylist(93, 95);
    EXPECT_TRUE(playlist->_name == "Dudorov Scanner" && playlist->_useIthaneVoice);
    ASSERT_EQ(playlist->_activationPlaylistDatas.size(), 2);
    times.insert(playlist->_activationPlaylistDatas[1]._time);
  }
  // Both bounds can be drawn. Thirty playlists make it very unlikely that one of the three values
  // is missed.
  EXPECT_THAT(times, testing::ElementsAre(93, 94, 95));
  EXPECT_TRUE(Shuffled(Redraw::MayStay, {""}).IsEmpty());
}

}  // namespace
}  // namespace aurelith
