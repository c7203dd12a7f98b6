#pragma once

#include <cstddef>
#include <string>

namespace platform {
class Culture;
}

namespace aurelith {

/// The Moon and the Sun as seen from the Earth's centre at one moment.
struct MoonPhase {
  double lunation = 0;         ///< From 0 at new Moon over 0.5 at full Moon up to 1.
  double phase = 0;            ///< The illuminated fraction: 0 new, 1 full.
  double age = 0;              ///< Days since new Moon.
  double moonDistance = 0;     ///< Kilometres.
  double moonAngularSize = 0;  ///< Degrees.
  double sunDistance = 0;      ///< Kilometres.
  double sunAngularSize = 0;   ///< Degrees.
};

/// The Julian date of a moment given as an OLE Automation date in UTC.
double JulianDate(double oleDate);

/// From mean orbits and their main perturbations: good to about an hour in the Moon's age.
MoonPhase CurrentPhase(double julianDate);

/// Which of `pictureCount` pictures (one or more), from new Moon round to new Moon, shows a moment.
std::size_t MoonPictureIndex(double lunation, std::size_t pictureCount);

/// The moon panel's rich text: the phase in percent and the age, rounded down to whole minutes.
std::string MoonText(const MoonPhase& moon, const platform::Culture& culture);

}  // namespace aurelith
