#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A length of time, in ticks of 100 ns.
struct TimeSpan {
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  std::int64_t ticks = 0;

  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }

  double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }

  /// [-][d.]hh:mm:ss[.fffffff], with days and fraction only when they are not zero.
  std::string ToString() const;

  auto operator<=>(const TimeSpan&) const = default;
};

/// A reading of the Gregorian calendar and the clock, in years 1 to 9999. It carries no zone:
/// `Culture` converts between UTC and local readings.
class DateTime {
 public:
  struct Parts {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
  };

  /// 00:00 of 1 January of the year 1.
  DateTime() = default;

  /// Ticks beyond the range give its nearest end, as does arithmetic.
  static DateTime FromTicks(std::int64_t ticks);
  /// Nothing when there is no such day or time.
  static std::optional<DateTime> FromParts(const Parts& parts);
  static DateTime UnixEpoch();

  /// The 64-bit binary form of this UTC reading: its ticks, with the top bit set to say that it
  /// is meant to be read back as local time.
  std::int64_t ToLocalBinary() const;
  /// The reading in a binary form, without its marks; nothing when it is out of range.
  static std::optional<DateTime> FromBinary(std::int64_t binary);

  /// Ticks of 100 ns since the start of the year 1.
  std::int64_t Ticks() const { return _ticks; }
  Parts ToParts() const;
  /// In English, such as "Monday".
  std::string_view DayOfWeekName() const;

  /// The OLE Automation date: days since 30 December 1899, with the time of day as the fraction.
  /// The default value gives 0.
  double ToOleDate() const;

  /// Fills in yyyy, MMMM, MM, dd, HH, hh, mm, ss and tt, and copies everything else. MMMM is the
  /// English name of the month unless `monthName` is given.
  std::string Format(std::string_view pattern, std::string_view monthName = {}) const;

  DateTime operator+(TimeSpan span) const { return FromTicks(_ticks + span.ticks); }
  DateTime operator-(TimeSpan span) const { return FromTicks(_ticks - span.ticks); }
  TimeSpan operator-(DateTime earlier) const { return {_ticks - earlier._ticks}; }
  auto operator<=>(const DateTime&) const = default;

 private:
  std::int64_t _ticks = 0;
};

}  // namespace platform
