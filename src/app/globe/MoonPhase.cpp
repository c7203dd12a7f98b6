#include "app/globe/MoonPhase.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "platform/Culture.h"

namespace aurelith {
namespace {

// Orbital elements at the epoch. Angles are degrees and distances kilometres.
constexpr double epoch = 2444238.5;       // The Julian date of 1980 January 0.0.
constexpr double elonge = 278.83354;      // The Sun's ecliptic longitude.
constexpr double elongp = 282.596403;     // The Sun's ecliptic longitude at perigee.
constexpr double eccent = 0.016718;       // The eccentricity of the Earth's orbit.
constexpr double sunsmax = 1.495985e8;    // Its semi-major axis.
constexpr double sunangsiz = 0.533128;    // The Sun's angular size at that distance.
constexpr double mmlong = 64.975464;      // The Moon's mean longitude.
constexpr double mmlongp = 349.383063;    // The mean longitude of its perigee.
constexpr double mecc = 0.0549;           // The eccentricity of its orbit.
constexpr double mangsiz = 0.5181;        // Its angular size at the distance `msmax`.
constexpr double msmax = 384401;          // The semi-major axis of its orbit.
constexpr double synmonth = 29.53058868;  // Days from new Moon to new Moon.

// Degrees a day.
constexpr double kSunMotion = 0.9856473320990837;
constexpr double kMoonMotion = 13.1763966F;
constexpr double kPerigeeMotion = 0.1114041F;

// The amplitudes of the Moon's departures from its mean motion.
constexpr double kEvection = 1.2739F;
constexpr double kAnnualEquation = 0.1858F;
constexpr double kAnomalyCorrection = 0.37F;
constexpr double kEquationOfCentre = 6.2886F;
constexpr double kSecondEquationOfCentre = 0.214F;
constexpr double kVariation = 0.6583F;

constexpr double kFullTurn = 360;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

double fixangle(double degrees) { return degrees - kFullTurn * std::floor(degrees / kFullTurn); }
double Sin(double degrees) { return std::sin(degrees * kRadiansPerDegree); }
double Cos(double degrees) { return std::cos(degrees * kRadiansPerDegree); }

/// Solves Kepler's equation: the eccentric anomaly in radians for a mean anomaly in degrees.
double kepler(double meanAnomaly, double eccentricity) {
  constexpr double kTolerance = 1e-6F;
  const double mean = meanAnomaly * kRadiansPerDegree;
  double anomaly = mean;
  double error = 0;
  do {
    error = anomaly - eccentricity * std::sin(anomaly) - mean;
    anomaly -= error / (1 - eccentricity * std::cos(anomaly));
  } while (std::abs(error) > kTolerance);
  return anomaly;
}

struct Sun {
  double meanAnomaly;
  double longitude;
  double nearness;  ///< The orbit's semi-major axis over the present distance.
};

Sun SunOn(double day) {
  const double meanAnomaly = fixangle(fixangle(kSunMotion * day) + elonge - elongp);
  const double halfTangent =
      std::sqrt((1 + eccent) / (1 - eccent)) * std::tan(kepler(meanAnomaly, eccent) / 2);
  const double trueAnomaly = 2 * std::atan(halfTangent) / kRadiansPerDegree;
  return {.meanAnomaly = meanAnomaly,
          .longitude = fixangle(trueAnomaly + elongp),
          .nearness = (1 + eccent * Cos(trueAnomaly)) / (1 - eccent * eccent)};
}

struct Moon {
  double longitude;
  double distance;
};

Moon MoonOn(double day, const Sun& sun) {
  const double meanLongitude = fixangle(kMoonMotion * day + mmlong);
  const double meanAnomaly = fixangle(meanLongitude - kPerigeeMotion * day - mmlongp);
  const double evection = kEvection * Sin(2 * (meanLongitude - sun.longitude) - meanAnomaly);
  const double annual = kAnnualEquation * Sin(sun.meanAnomaly);
  const double anomaly =
      meanAnomaly + evection - annual - kAnomalyCorrection * Sin(sun.meanAnomaly);
  const double centre = kEquationOfCentre * Sin(anomaly);
  const double longitude =
      meanLongitude + evection + centre - annual + kSecondEquationOfCentre * Sin(2 * anomaly);
  return {.longitude = longitude + kVariation * Sin(2 * (longitude - sun.longitude)),
          .distance = msmax * (1 - mecc * mecc) / (1 + mecc * Cos(anomaly + centre))};
}

}  // namespace

double JulianDate(double oleDate) {
  constexpr double kOleDayZero = 2415018.5;
  return oleDate + kOleDayZero;
}

MoonPhase CurrentPhase(double julianDate) {
  const double day = julianDate - epoch;
  const Sun sun = SunOn(day);
  const Moon moon = MoonOn(day, sun);
  const double elongation = moon.longitude - sun.longitude;
  const double lunation = fixangle(elongation) / kFullTurn;
  return {.lunation = lunation,
          .phase = (1 - Cos(elongation)) / 2,
          .age = synmonth * lunation,
          .moonDistance = moon.distance,
          .moonAngularSize = mangsiz / (moon.distance / msmax),
          .sunDistance = sunsmax / sun.nearness,
          .sunAngularSize = sunangsiz * sun.nearness};
}

std::size_t MoonPictureIndex(double lunation, std::size_t pictureCount) {
  // Halves round to the even neighbour.
  return static_cast<std::size_t>(std::lrint(static_cast<double>(pictureCount - 1) * lunation));
}

std::string MoonText(const MoonPhase& moon, const platform::Culture& culture) {
  const double hours = (moon.age - std::floor(moon.age)) * 24;
  const double minutes = (hours - std::floor(hours)) * 60;
  return fmt::format(
      "<b>Moon Phase:</b>\n{}%\n(0% New & 100% Full)\n"
      "<b>Moon Age:</b>\n{} days\n{} hours\n{} minutes",
      culture.FormatFixed(moon.phase * 100, 2), static_cast<int>(moon.age), static_cast<int>(hours),
      static_cast<int>(minutes));
}

}  // namespace aurelith
