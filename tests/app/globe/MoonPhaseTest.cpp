/*
 * Checks the moon calculation against a table of reference values, a known eclipse, and the choice
 * of picture and text made from the result. MoonAt turns a UTC date into a Julian date and hands
 * it to the calculation, so no clock is involved.
 */
#include <cmath>
#include <cstdio>

#include <gmock/gmock.h>

#include "app/globe/MoonPhase.h"
#include "platform/Culture.h"
#include "platform/Text.h"
#include "support/TestData.h"

namespace aurelith {
namespace {

MoonPhase MoonAt(const platform::DateTime::Parts& utc) {
  return CurrentPhase(JulianDate(platform::DateTime::FromParts(utc).value().ToOleDate()));
}

TEST(MoonPhase, AgreesWithAnEphemeris) {
  constexpr double kMonth = 29.53058868;
  const auto table = test::ReadTestData("moon.tsv");
  const auto lines = platform::SplitLines(table);
  // Guards against a nearly empty table, with which the loop would check little or nothing. The
  // loop skips the heading line.
  ASSERT_GT(lines.size(), 10U);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    // sscanf needs a terminated string, which a slice of the table does not provide.
    const std::string line(lines[i]);
    platform::DateTime::Parts utc;
    double illuminated = 0;
    double elongation = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "%d-%d-%dT%d:%d:%dZ %lf %lf", &utc.year, &utc.month,
                          &utc.day, &utc.hour, &utc.minute, &utc.second, &illuminated, &elongation),
              8);

    const auto moon = MoonAt(utc);

    EXPECT_NEAR(moon.phase, illuminated, 0.004) << line;
    // The remainder treats both ends of the month as neighbours: an age of 29.52 against an
    // expected 0.01 differs by about -0.02 days, not 29.51.
    EXPECT_NEAR(std::remainder(moon.age - elongation / 360 * kMonth, kMonth), 0, 0.03) << line;
    EXPECT_NEAR(moon.lunation * kMonth, moon.age, 1e-9) << line;
  }
}

TEST(MoonPhase, KnowsTheDistancesOnTheDayOfATotalEclipse) {
  const auto moon = MoonAt({2024, 4, 8, 18, 21});
  EXPECT_LT(moon.phase, 1e-4);
  EXPECT_NEAR(moon.moonDistance, 360'000, 7200);  // A plain ellipse is good to about 2 %.
  EXPECT_NEAR(moon.sunDistance, 149.82e6, 0.05e6);
  EXPECT_NEAR(moon.sunAngularSize, 0.532, 0.001);
  // An eclipse is total only if the Moon looks larger than the Sun.
  EXPECT_GT(moon.moonAngularSize, moon.sunAngularSize);
}

TEST(MoonPhase, PicksTheNearestPictureWithHalvesToEven) {
  EXPECT_EQ(MoonPictureIndex(0, 30), 0U);
  // The phase is scaled to the last index: 0.5 * 29 = 14.5 goes to the even 14, and 0.5 * 31 =
  // 15.5 to the even 16.
  EXPECT_EQ(MoonPictureIndex(0.5, 30), 14U);
  EXPECT_EQ(MoonPictureIndex(0.5, 32), 16U);
  EXPECT_EQ(MoonPictureIndex(0.9999, 30), 29U);
}

TEST(MoonPhase, WritesThePhaseAndTheAge) {
  EXPECT_EQ(MoonText({.phase = 0.13257, .age = 3.51}, platform::Culture("de_DE")),
            "<b>Moon Phase:</b>\n13,26%\n(0% New & 100% Full)\n"
            "<b>Moon Age:</b>\n3 days\n12 hours\n14 minutes");
}

}  // namespace
}  // namespace aurelith
