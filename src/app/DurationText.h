#pragma once

#include <string>

namespace aurelith {

/// How long something lasts, as a reader says it: "21 sec" under a minute, else whole minutes,
/// rounded half up, as in "2 min" for 90 seconds. Less than nothing, or not a number, reads as
/// "0 sec".
std::string DurationText(double seconds);

}  // namespace aurelith
