#include "app/DurationText.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace aurelith {

std::string DurationText(double seconds) {
  constexpr double kMinute = 60;
  // Not a number, or less than nothing, reads as nothing.
  const double whole = std::round(std::isnan(seconds) ? 0 : std::max(seconds, 0.0));
  if (whole < kMinute) return fmt::format("{:.0f} sec", whole);
  return fmt::format("{:.0f} min", std::floor(whole / kMinute + 0.5));
}

}  // namespace aurelith
