/*
 * Holds path strings in SVG's notation as compile-time constants. M starts a stroke, H, V and L
 * draw straight lines, Q and C draw curves, A draws arcs and Z closes an outline. Capital letters
 * mean absolute coordinates, with y growing downward, so a shape can be moved only by changing its
 * numbers.
 */
#pragma once

#include "engine/ui/IconShape.h"

/// Line drawings in a box of 24 by 24.
namespace aurelith::Icons {

using engine::IconShape;

inline constexpr IconShape kMenu{"M3 6H21M3 12H21M3 18H21"};
inline constexpr IconShape kClose{"M5 5L19 19M19 5L5 19"};
/// Points right.
inline constexpr IconShape kChevron{"M9 5L16 12L9 19", 1.7f};
// Each dot is a line just 0.2 long, such as 4.9 to 5.1 around 5; the line's thickness gives it its
// body.
inline constexpr IconShape kMore{"M12 4.9V5.1M12 11.9V12.1M12 18.9V19.1", 3};

inline constexpr IconShape kBin{
    "M3.5 6H20.5M9 6V3H15V6M5.5 6L6.5 21H17.5L18.5 6M10 10.5V16.5M14 10.5V16.5"};
inline constexpr IconShape kPlay{"M8 5.5L19 12L8 18.5Z", 2, true};
inline constexpr IconShape kStop{"M6.5 6.5H17.5V17.5H6.5Z", 2.5f, true};
// Mirrors kNext: each x is 24 minus its partner, as 9 is to 15. Change both together.
inline constexpr IconShape kPrevious{"M19 5.5L9 12L19 18.5ZM5 5.5V18.5", 2, true};
inline constexpr IconShape kNext{"M5 5.5L15 12L5 18.5ZM19 5.5V18.5", 2, true};

inline constexpr IconShape kChevronUp{"M5 15L12 8L19 15", 1.7f};
inline constexpr IconShape kChevronDown{"M5 9L12 16L19 9", 1.7f};
// The dots of kMore with x and y exchanged.
inline constexpr IconShape kEllipsis{"M4.9 12H5.1M11.9 12H12.1M18.9 12H19.1", 3};

inline constexpr IconShape kEnvelope{"M2.5 5H21.5V19H2.5ZM2.5 5.5L12 13L21.5 5.5"};
inline constexpr IconShape kPin{"M8 3H16M9.5 3V9L6 14.5H18L14.5 9V3M12 14.5V21.5"};
// An arc that ends where it starts draws nothing, so the head is two half circles of radius 4,
// from x 8 to 16 and back. The other circles here are built the same way.
inline constexpr IconShape kPerson{"M8 7A4 4 0 0 1 16 7A4 4 0 0 1 8 7M4 21Q4 14 12 14Q20 14 20 21"};
// The centres, at x 8.5 and 15.5, lie one radius of 7 apart, so each circle passes through the
// other's centre.
inline constexpr IconShape kCircles{
    "M1.5 12A7 7 0 0 1 15.5 12A7 7 0 0 1 1.5 12M8.5 12A7 7 0 0 1 22.5 12A7 7 0 0 1 8.5 12"};
inline constexpr IconShape kSignUp{"M3 21L4.5 15.5L16.5 3.5L20.5 7.5L8.5 19.5ZM14 21H21"};
inline constexpr IconShape kCrown{"M4.5 19L2.5 7L8 11.5L12 4.5L16 11.5L21.5 7L19.5 19Z"};

inline constexpr IconShape kFullscreen{"M3 9V3H9M15 3H21V9M21 15V21H15M9 21H3V15"};
inline constexpr IconShape kLevels{"M5 20V15M12 20V10M19 20V4", 2};
inline constexpr IconShape kShield{"M12 2.5L20 5.5V12Q20 18 12 21.5Q4 18 4 12V5.5Z"};
// The arc's flags "1 1" choose the long way round, clockwise, which leaves the gap at the right
// for the arrow head.
inline constexpr IconShape kRestart{"M20.5 13A8.5 8.5 0 1 1 18.6 6.6L20.5 8.5M20.5 3V8.5H15"};
// The flags "1 0" take the long way round through the bottom, leaving the top open for the upright
// line.
inline constexpr IconShape kPower{"M12 2.5V11.5M7 5.8A8.5 8.5 0 1 0 17 5.8"};
inline constexpr IconShape kSpeaker{"M3 9H7L12 4.5V19.5L7 15H3ZM16 9Q18 12 16 15M19 6Q23 12 19 18"};
inline constexpr IconShape kStar{
    "M12 2.5L14.9 8.8L21.7 9.6L16.7 14.3L18 21L12 17.7L6 21L7.3 14.3L2.3 9.6L9.1 8.8Z"};
inline constexpr IconShape kLog{"M5 2.5H19V21.5H5ZM9 8H15M9 12H15M9 16H12"};
inline constexpr IconShape kCode{"M7 7L2 12L7 17M17 7L22 12L17 17M14 4.5L10 19.5"};

inline constexpr IconShape kActivation{
    "M2 12A10 10 0 0 1 22 12A10 10 0 0 1 2 12M11 12A1 1 0 0 1 13 12A1 1 0 0 1 11 12"};
inline constexpr IconShape kPyramid{"M12 3L22 19L14 21.5L2 19ZM12 3L14 21.5"};
inline constexpr IconShape kPlaylist{"M3 6H21M3 12H11M3 18H11M15 11.5L22 15.5L15 19.5Z"};
// The two literals join into one path. The second starts with its own M, so no separator is
// needed.
inline constexpr IconShape kScanner{
    "M1 12A11 11 0 0 1 23 12A11 11 0 0 1 1 12M6 12A6 6 0 0 1 18 12A6 6 0 0 1 6 12"
    "M11 12A1 1 0 0 1 13 12A1 1 0 0 1 11 12"};
// The circle ends at 2 12, where H22 starts the equator. A Q curve bulges half way to its control
// point, so 3.5 puts the left meridian at x 7.75.
inline constexpr IconShape kGlobe{
    "M2 12A10 10 0 0 1 22 12A10 10 0 0 1 2 12H22M12 2Q3.5 12 12 22Q20.5 12 12 2"};
inline constexpr IconShape kSpark{"M12 2Q13 11 22 12Q13 13 12 22Q11 13 2 12Q11 11 12 2Z"};
// A single outline whose slanted sides cross at the centre, 12 12.
inline constexpr IconShape kHourglass{"M6 3H18L6 21H18Z"};
inline constexpr IconShape kWave{"M2 12C4 3 7 3 8.7 12C10.4 21 13.6 21 15.3 12C17 3 20 3 22 12"};
inline constexpr IconShape kBook{
    "M12 6Q8 3.5 2.5 4.5V18.5Q8 17.5 12 20Q16 17.5 21.5 18.5V4.5Q16 3.5 12 6V20"};
inline constexpr IconShape kInformation{
    "M2 12A10 10 0 0 1 22 12A10 10 0 0 1 2 12M12 11V17M12 7.3V7.5"};
inline constexpr IconShape kSettings{
    "M12 2L20.7 7V17L12 22L3.3 17V7ZM8.5 12A3.5 3.5 0 0 1 15.5 12A3.5 3.5 0 0 1 8.5 12"};

}  // namespace aurelith::Icons
