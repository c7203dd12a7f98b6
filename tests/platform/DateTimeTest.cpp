/*
 * Pins down dates, time spans and the number, text and date rules of cultures by comparing them
 * with fixed results. Dates are built from calendar parts, then converted, formatted or moved to a
 * time zone. Input that does not fit gives an empty optional, except for an unknown zone, which
 * throws.
 */
#include <gtest/gtest.h>

#include "platform/Culture.h"
#include "platform/DateTime.h"

namespace platform {
namespace {

// An impossible date throws here, so a mistyped one fails its test instead of being compared.
DateTime At(DateTime::Parts parts) { return DateTime::FromParts(parts).value(); }

TEST(DateTime, KnowsTheCalendar) {
  // Ticks are 100 nanoseconds long and count from the start of year 1: 719,162 days of
  // 864,000,000,000 ticks.
  EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(At({2024, 2, 29}).DayOfWeekName(), "Thursday");
  EXPECT_EQ(At({2024, 2, 29, 23, 59, 59, 999}).ToParts().millisecond, 999);
  // Going back beyond the earliest date stops at that date.
  EXPECT_EQ(DateTime() - TimeSpan::FromHours(1), DateTime());
  // 1900 is divisible by 100 but not by 400, so it has no 29 February. Day 257 would turn into day
  // 1 if it were cut to eight bits before the check.
  for (const DateTime::Parts& parts : std::initializer_list<DateTime::Parts>{{1900, 2, 29},
                                                                             {0, 1, 1},
                                                                             {10000, 1, 1},
                                                                             {2024, 13, 1},
                                                                             {2024, 1, 257},
                                                                             {2024, 1, 1, 24}}) {
    EXPECT_FALSE(DateTime::FromParts(parts));
  }
}

TEST(DateTime, ConvertsToOleDatesAndTheBinaryForm) {
  EXPECT_EQ(At({2024, 3, 7, 18}).ToOleDate(), 45358.75);
  // Day 0 is 30 December 1899. The fraction is the time of day and counts away from zero even
  // before that day, so 6:00 on day -1 is -1.25, not -0.75.
  EXPECT_EQ(At({1899, 12, 29, 6}).ToOleDate(), -1.25);
  // The earliest date is a special case that converts to 0.
  EXPECT_EQ(DateTime().ToOleDate(), 0);

  // The local form sets the top bit above the ticks: 621,355,968,000,000,000 - 2^63 gives this
  // number.
  EXPECT_EQ(DateTime::UnixEpoch().ToLocalBinary(), -8'602'016'068'854'775'808);
  EXPECT_EQ(DateTime::FromBinary(-8'602'016'068'854'775'808), DateTime::UnixEpoch());
  EXPECT_EQ(DateTime::FromBinary(0), DateTime());
  EXPECT_FALSE(DateTime::FromBinary(-1));
}

TEST(DateTime, FormatsPatternsAndSpans) {
  constexpr const char* kPattern = "hh:mm tt - MMMM dd, yyyy";
  EXPECT_EQ(At({2024, 3, 7, 18}).Format(kPattern), "06:00 PM - March 07, 2024");
  EXPECT_EQ(DateTime().Format(kPattern), "12:00 AM - January 01, 0001");
  EXPECT_EQ(At({2024, 3, 7, 12, 5, 9}).Format("yyyy-MM-dd_HH-mm-ss tt"), "2024-03-07_12-05-09 PM");
  EXPECT_EQ(TimeSpan::FromHours(1.5).ToString(), "01:30:00");
  // 90,061.005 seconds are one day, one hour, one minute and 1.005 seconds. The sign stands once
  // in front, and a fraction is written with seven digits, down to the tick.
  EXPECT_EQ(TimeSpan::FromSeconds(-90061.005).ToString(), "-1.01:01:01.0050000");
}

TEST(Culture, ReadsAndWritesNumbersItsOwnWay) {
  const Culture english;
  const Culture german("de_DE");
  EXPECT_EQ(german.ParseFloat(" -0,25 "), -0.25f);
  // The other culture's decimal mark is refused, not skipped as a grouping mark.
  EXPECT_EQ(german.ParseFloat("0.25"), std::nullopt);
  EXPECT_EQ(english.ParseFloat("0,25"), std::nullopt);
  // Swedish writes its minus as U+2212 rather than as a hyphen.
  EXPECT_EQ(Culture("sv_SE").ParseInt("−7"), -7);

  // Fifteen significant digits are kept, here five before the comma and ten after it.
  EXPECT_EQ(german.FormatNumber(45358 + 1.0 / 3), "45358,3333333333");
  EXPECT_EQ(english.FormatNumber(0.0), "0");
  // A float is written with its own precision; widened to double it would show stray digits after
  // 0.1.
  EXPECT_EQ(english.FormatNumber(0.1f), "0.1");
  EXPECT_EQ(english.FormatNumber(1e15), "1E+15");
  // 1234.125 is exact in binary, so this is a true half, and it rounds away from zero.
  EXPECT_EQ(english.FormatFixed(1234.125, 2), "1,234.13");
  // A negative number that rounds to zero loses its sign.
  EXPECT_EQ(english.FormatFixed(-0.001, 2), "0.00");
  EXPECT_EQ(german.FormatFixed(2460000.5, 6), "2.460.000,500000");
}

TEST(Culture, FollowsItsLanguage) {
  EXPECT_EQ(Culture("tr_TR").ToUpper("iyi é"), "İYİ É");
  // Comparing bytes would put "Z" before "a".
  EXPECT_LT(Culture().Compare("apple", "Zebra"), 0);
  // German sorts "Ä" with "A", Swedish after "Z".
  EXPECT_LT(Culture("de_DE").Compare("Äther", "Zeit"), 0);
  EXPECT_GT(Culture("sv_SE").Compare("Äther", "Zeit"), 0);

  const DateTime time = At({2024, 8, 7, 18, 5, 9});
  EXPECT_EQ(Culture().FormatDateTime(time), "8/7/2024, 6:05:09 PM");
  // The hour stays 18 although Paris is two hours ahead in August: formatting does not convert the
  // time.
  EXPECT_EQ(Culture("fr_FR", "Europe/Paris").FormatDateTime(time), "07/08/2024 18:05:09");
  EXPECT_EQ(Culture("fr_FR").FormatDateTime(time, "HH:mm dd MMMM"), "18:05 07 août");
}

TEST(Culture, FollowsItsZoneThroughSummerTime) {
  const Culture paris("fr_FR", "Europe/Paris");
  // Summer time starts at 1:00 UTC that day, so one minute later the local clock jumps from 1:59
  // to 3:00.
  EXPECT_EQ(paris.ToLocal(At({2024, 3, 31, 0, 59})), At({2024, 3, 31, 1, 59}));
  EXPECT_EQ(paris.ToLocal(At({2024, 3, 31, 1, 0})), At({2024, 3, 31, 3, 0}));
  EXPECT_THROW(Culture("fr_FR", "Europe/Nowhere"), std::invalid_argument);
}

}  // namespace
}  // namespace platform
