/*
 * Converts a single count of ticks to and from calendar parts, a 64-bit binary form, an OLE date
 * and text. Values are made by `FromTicks`, which clamps them, so a reading stays between 0 and
 * `kLastTick` and the divisions here never meet a negative count. `std::chrono` supplies the
 * calendar, as days counted from `kFirstDay`, and the time of day is the remainder within a day.
 * `TimeSpan` may be negative and handles its sign itself.
 */
#include "platform/DateTime.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <limits>

#include <fmt/core.h>

namespace platform {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kDay = TimeSpan::kTicksPerDay;
constexpr std::int64_t kHour = TimeSpan::kTicksPerHour;
constexpr std::int64_t kMinute = TimeSpan::kTicksPerMinute;
constexpr std::int64_t kSecond = TimeSpan::kTicksPerSecond;
constexpr std::int64_t kMillisecond = TimeSpan::kTicksPerMillisecond;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

constexpr std::int64_t TicksAt(chrono::year_month_day date) {
  return (chrono::sys_days(date) - kFirstDay).count() * kDay;
}

constexpr int kLastYear = 9999;
// One tick before the year 10000 begins.
constexpr std::int64_t kLastTick = TicksAt(chrono::year(kLastYear + 1) / 1 / 1) - 1;
constexpr std::int64_t kOleEpoch = TicksAt(chrono::year(1899) / 12 / 30);

// Only the top bit is set.
constexpr std::int64_t kLocalMark = std::numeric_limits<std::int64_t>::min();
// The low 62 bits. `kLastTick` is about 3.16e18 and 2^62 about 4.61e18, so every valid reading
// fits below the two mark bits.
constexpr std::int64_t kBinaryTicksMask = (std::int64_t{1} << 62) - 1;

constexpr std::array<std::string_view, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
/// The year 1 began on a Monday.
constexpr std::array<std::string_view, 7> kDayNames = {
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

bool Within(int value, int first, int last) { return value >= first && value <= last; }

std::string TwoDigits(int value) { return fmt::format("{:02}", value); }

/// The text for one run of equal pattern letters.
std::string FormatField(std::string_view field, const DateTime::Parts& parts,
                        std::string_view monthName) {
  if (field == "yyyy") return fmt::format("{:04}", parts.year);
  if (field == "MMMM") return std::string(monthName);
  if (field == "MM") return TwoDigits(parts.month);
  if (field == "dd") return TwoDigits(parts.day);
  if (field == "HH") return TwoDigits(parts.hour);
  // Maps 0 to 12, 12 to 12 and 13 to 1, as a 12-hour clock has no zero.
  if (field == "hh") return TwoDigits((parts.hour + 11) % 12 + 1);
  if (field == "mm") return TwoDigits(parts.minute);
  if (field == "ss") return TwoDigits(parts.second);
  if (field == "tt") return parts.hour < 12 ? "AM" : "PM";
  // Separators end up here, and so do runs of a length not listed above, such as "yyy".
  return std::string(field);
}

}  // namespace

// Rounds to the nearest tick, so 1.5 gives 15,000,000.
TimeSpan TimeSpan::FromSeconds(double seconds) { return {std::llround(seconds * kSecond)}; }

std::string TimeSpan::ToString() const {
  // The sign is written once in front, and the fields are taken from the length without it.
  // 90,061.5 seconds give "1.01:01:01.5000000".
  const std::int64_t length = std::abs(ticks);
  std::string text = ticks < 0 ? "-" : "";
  if (length >= kDay) text += fmt::format("{}.", length / kDay);
  text += fmt::format("{:02}:{:02}:{:02}", length % kDay / kHour, length % kHour / kMinute,
                      length % kMinute / kSecond);
  if (length % kSecond != 0) text += fmt::format(".{:07}", length % kSecond);
  return text;
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
  DateTime time;
  time._ticks = std::clamp<std::int64_t>(ticks, 0, kLastTick);
  return time;
}

std::optional<DateTime> DateTime::FromParts(const Parts& parts) {
  if (!Within(parts.year, 1, kLastYear) || !Within(parts.month, 1, 12) ||
      !Within(parts.day, 1, 31) || !Within(parts.hour, 0, 23) || !Within(parts.minute, 0, 59) ||
      !Within(parts.second, 0, 59) || !Within(parts.millisecond, 0, 999)) {
    return {};
  }
  const chrono::year_month_day date = chrono::year(parts.year) / parts.month / parts.day;
  // The ranges above still let through days such as 30 February, which only the calendar can
  // refuse.
  if (!date.ok()) return {};
  return FromTicks(TicksAt(date) + parts.hour * kHour + parts.minute * kMinute +
                   parts.second * kSecond + parts.millisecond * kMillisecond);
}

// A default `sys_days` is 1 January 1970.
DateTime DateTime::UnixEpoch() { return FromTicks(TicksAt(chrono::sys_days())); }

// The mark does not overlap the ticks, so `FromBinary` gets them back by masking.
std::int64_t DateTime::ToLocalBinary() const { return _ticks | kLocalMark; }

std::optional<DateTime> DateTime::FromBinary(std::int64_t binary) {
  const std::int64_t ticks = binary & kBinaryTicksMask;
  // The mask allows larger numbers than the calendar does. They are refused here, because
  // `FromTicks` would quietly turn them into the last moment of the year 9999.
  if (ticks > kLastTick) return {};
  return FromTicks(ticks);
}

DateTime::Parts DateTime::ToParts() const {
  const chrono::year_month_day date = kFirstDay + chrono::days(_ticks / kDay);
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = static_cast<int>(_ticks % kDay / kHour),
          .minute = static_cast<int>(_ticks % kHour / kMinute),
          .second = static_cast<int>(_ticks % kMinute / kSecond),
          .millisecond = static_cast<int>(_ticks % kSecond / kMillisecond)};
}

std::string_view DateTime::DayOfWeekName() const {
  // Day 0 is a Monday, so the remainder by 7 is the index: day 8 gives 1, "Tuesday".
  return kDayNames[static_cast<size_t>(_ticks / kDay) % kDayNames.size()];
}

double DateTime::ToOleDate() const {
  // Calculated like other readings, the default value would give a large negative number of days.
  if (_ticks == 0) return 0;
  constexpr std::int64_t kMillisecondsPerDay = kDay / kMillisecond;
  // For 06:00 on 29 December 1899, `days` is -1 and `timeOfDay` 21,600,000. The total is
  // -108,000,000 ms, which gives -1.25.
  const std::int64_t days = _ticks / kDay - kOleEpoch / kDay;
  const std::int64_t timeOfDay = _ticks % kDay / kMillisecond;
  // Before the epoch the days count backwards while the fraction still counts from midnight.
  const std::int64_t total = days * kMillisecondsPerDay + (days < 0 ? -timeOfDay : timeOfDay);
  return static_cast<double>(total) / kMillisecondsPerDay;
}

std::string DateTime::Format(std::string_view pattern, std::string_view monthName) const {
  const Parts parts = ToParts();
  if (monthName.empty()) monthName = kMonthNames[static_cast<size_t>(parts.month - 1)];
  std::string text;
  while (!pattern.empty()) {
    // Takes the longest run of the first character, so "dd.MM" splits into "dd", "." and "MM". At
    // the last run the search finds nothing, and `substr` then takes all that is left.
    const std::string_view field = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    text += FormatField(field, parts, monthName);
    pattern.remove_prefix(field.size());
  }
  return text;
}

}  // namespace platform
