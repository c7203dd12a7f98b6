/*
 * Pins the wording of DurationText at its rounding edges.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "app/DurationText.h"

namespace aurelith {
namespace {

TEST(DurationText, SaysShortTimesInSecondsAndRoundsLongerOnesToTheNearestMinute) {
  // 59.5 already counts as a minute, 90 rounds up to 2, hours stay in minutes, and negative or NAN
  // input reads as zero.
  constexpr std::pair<double, const char*> kCases[] = {
      {0, "0 sec"},      {21, "21 sec"}, {59.4, "59 sec"}, {59.5, "1 min"},
      {89, "1 min"},     {90, "2 min"},  {150, "3 min"},   {666, "11 min"},
      {7200, "120 min"}, {-5, "0 sec"},  {NAN, "0 sec"}};
  for (const auto& [seconds, text] : kCases) EXPECT_EQ(DurationText(seconds), text) << seconds;
}

}  // namespace
}  // namespace aurelith
