/*
 * Feeds message, version and wisdom tables to their Append functions and checks the records that
 * come out. Message tests depend on the stage, whose zone, locale and clock decide the local
 * times, the number format and what lies in the future. Rows read before a bad one stay in the
 * caller's vector. The last test changes the three sample tables at random and needs both accepted
 * and refused results.
 */
#include <fmt/core.h>

#include "app/feeds/MessageSO.h"
#include "app/feeds/Version.h"
#include "app/feeds/WisdomSO.h"
#include "support/Mutator.h"
#include "support/Stage.h"

namespace aurelith {
namespace {

const std::string kMessagesHeader = "Title\tDate\tHour\tMinute\tampm\tpinpost\n";

// The stage's clock stands at noon UTC on 7 March 2024.
const std::string kMessages = kMessagesHeader +
                              "Soon\t2024-3-7\t10\t00\tam\tYES\n"
                              "\n"
                              "Past\t2024-03-07\t4\t59\tam\tyes\n"
                              "\t\t\t\t\t\n"
                              "Undated\t2024-Mar-07\t1\t00\tpm\t\n";

constexpr const char* kVersions =
    "iosVersion,androidVersion,desktopVersion,Required\n"
    "99,40,99,yes\n99,50,99,no\n\n99,50,99,true\n99,50.0,99,yes\nnone, +42 ,1,YES\n";

constexpr const char* kWisdoms =
    "WisdomKeeper\tTitle\tSubtext\tMessage\n"
    "Tyvra\tOne\tx\t\"Rest\", she said\ntyvra\tTwo\tx\t\n\nTyvra\tThree\tx\t\n";

std::vector<MessageSO> Messages(const std::string& table) {
  std::vector<MessageSO> messages;
  AppendMessages(table, messages);
  return messages;
}

TEST(Messages, AreSortedByTheirLocalTimes) {
  test::Stage stage({.locale = "fr_FR", .zone = "Europe/Paris"});
  const auto messages = Messages(kMessages);

  ASSERT_EQ(messages.size(), 3U);
  // The undated message sorts first: its time counts as 0, as its tag shows, and its date text
  // stays as written.
  const auto& [undated, past, soon] = std::tie(messages[0], messages[1], messages[2]);
  EXPECT_EQ(undated.Date, "2024-Mar-07");
  EXPECT_EQ(undated.HasBeenReadTag(), "0Undated");
  EXPECT_FALSE(undated._isInFuture || past._isInFuture || past._pinPostBool);
  EXPECT_EQ(soon.Date.Text() + ' ' + soon.Hour.Text() + ':' + soon.Minute.Text(),
            "March 07, 2024 06:00");
  // The tag joins the local time, counted in days, with the title. 18:00 in Paris is three
  // quarters of a day, hence ,75 with the French decimal comma.
  EXPECT_EQ(soon.HasBeenReadTag(), "45358,75Soon");
  EXPECT_TRUE(soon._isInFuture && soon._pinPostBool);
  EXPECT_EQ(stage.Logged("is indexer the future"), 1);
  EXPECT_EQ(
      stage.Logged("time compare OADate now 45358,7083333333 to now -45358,5   difference:-0,208"),
      1);
}

TEST(Messages, ReadTheTwelveHourClock) {
  // Phoenix stays seven hours behind UTC all year, so the table's hours come through unshifted,
  // even in July. An empty ampm cell counts as pm.
  test::Stage stage({.zone = "America/Phoenix"});
  const std::pair<std::string, const char*> cases[] = {
      {"12\t5\tAM", "00:05"}, {"12\t5\tpm", "12:05"}, {"1\t5\tPM", "13:05"}, {"1\t5\t", "13:05"}};
  for (const auto& [cells, time] : cases) {
    const auto messages = Messages(fmt::format("{}A\t2024-7-1\t{}\t", kMessagesHeader, cells));
    EXPECT_EQ(messages.at(0).DateTime.Format("dd HH:mm"), std::string("01 ") + time);
  }
}

TEST(Messages, StayReadWhenTheTableIsReadAgain) {
  test::Stage stage;
  // The vector is a temporary and dies with this line, so the mark has to be stored outside the
  // messages to be found again.
  Messages(kMessages).at(2).MarkAsRead();
  const auto messages = Messages(kMessages);
  EXPECT_TRUE(messages.at(2)._hasBeenRead);
  EXPECT_FALSE(messages.at(1).IsRead());
}

TEST(Messages, ARowWithoutAPossibleTimeEndsTheRead) {
  test::Stage stage;
  // In turn: another date form, a day that does not exist, hour 13 on a twelve-hour clock, an hour
  // that would overflow if 12 were added, an empty title and a row that ends too early.
  for (const char* row :
       {"A\t07.03.2024\t1\t0\tam\t", "A\t2024-2-30\t1\t0\tam\t", "A\t2024-3-7\t13\t0\tpm\t",
        "A\t2024-3-7\t2147483647\t0\tpm\t", "\t2024-3-7\t1\t0\tam\t", "A\t2024-3-7"}) {
    std::vector<MessageSO> messages;
    EXPECT_THROW(AppendMessages(kMessages + row, messages), std::runtime_error) << row;
    EXPECT_EQ(messages.size(), 3U);
  }
}

TEST(Versions, OnlyARequiredHigherAndroidBuildAsksForAnUpdate) {
  test::Stage stage;
  std::vector<Version> versions;
  AppendVersions(kVersions, versions);

  // The blank line makes a record too, so there are six.
  ASSERT_EQ(versions.size(), 6U);
  for (const auto& version : versions) {
    // Build 40 is not higher than 41, "true" is not yes, and 50.0 is not a whole number. The last
    // row passes with " +42 " and YES, but for build 42 it is no longer higher.
    EXPECT_EQ(version.UpdateRequired(41), &version == &versions.back());
    EXPECT_FALSE(version.UpdateRequired(42));
  }
  std::vector<bool> understood;
  understood.reserve(versions.size());
  for (auto& version : versions) understood.push_back(version.GenerateData());
  // The last row is not fully understood because its iosVersion is "none", yet its Android demand
  // still counts above.
  EXPECT_THAT(understood, testing::ElementsAre(true, true, false, false, false, false));
}

TEST(Wisdoms, BelongToTheKeeperOfExactlyTheirName) {
  std::vector<WisdomSO> wisdoms;
  AppendWisdoms(kWisdoms, wisdoms);

  const auto found = WisdomsOf(wisdoms, "Tyvra");
  ASSERT_EQ(found.size(), 2U);
  // Quotes are ordinary characters in this tab-separated table and stay in the text.
  EXPECT_EQ(found[0].Message, "\"Rest\", she said");
  EXPECT_FALSE(found[0].Subtext.IsSet());
  EXPECT_EQ(found[1].Title, "Three");
  EXPECT_TRUE(WisdomsOf(wisdoms, "").empty());
}

// Record is deduced from the append function. Each mutated text gets a fresh vector, so no rows
// carry over from the one before.
template <class Record>
void FeedMutations(const std::string& table,
                   void (*append)(std::string_view, std::vector<Record>&)) {
  test::Mutator mutator(table, {"\t", ",", "\n", "-", "9999", "2147483647", "DateTime"});
  const auto outcome = mutator.Feed(1500, [&](const std::string& text) {
    std::vector<Record> records;
    append(text, records);
  });
  EXPECT_GT(outcome.accepted, 0);
  EXPECT_GT(outcome.refused, 0);
}

TEST(FeedTables, SurviveMutation) {
  test::Stage stage({.zone = "Pacific/Auckland"});
  FeedMutations(kMessages, AppendMessages);
  FeedMutations(kVersions, AppendVersions);
  FeedMutations(kWisdoms, AppendWisdoms);
}

}  // namespace
}  // namespace aurelith
