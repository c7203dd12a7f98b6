#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/DateTime.h"

namespace platform {

/// A device's language, number format and time zone. Copies are cheap. Digits are always 0 to 9.
class Culture {
 public:
  /// From a locale such as "fr_FR" and a zone such as "Europe/Paris"; an unknown zone throws.
  explicit Culture(const std::string& locale = "en_US", const std::string& zone = "UTC");

  /// What the user has chosen on this machine.
  static Culture System();

  std::string ToUpper(std::string_view text) const;
  /// Negative, zero or positive as `a` sorts before, with or after `b` in this language.
  int Compare(std::string_view a, std::string_view b) const;

  /// As the functions of the same names in `Text.h`, with this culture's decimal separator and
  /// minus sign. Separators between thousands are refused rather than guessed at.
  std::optional<int> ParseInt(std::string_view text) const;
  std::optional<float> ParseFloat(std::string_view text) const;

  /// The general format: at most 15 significant digits for a double and 7 for a float, no
  /// grouping, and an exponent only for very large and very small numbers.
  std::string FormatNumber(double value) const;
  std::string FormatNumber(float value) const;
  /// With grouped thousands and exactly `decimals` decimals: 2 gives "1,234.50".
  std::string FormatFixed(double value, int decimals) const;

  /// The short date and the time with seconds, as this culture writes them.
  std::string FormatDateTime(DateTime time) const;
  /// As `DateTime::Format`, with the month's name in this language.
  std::string FormatDateTime(DateTime time, std::string_view pattern) const;
  /// For months 1 to 12, in the form used inside a date.
  std::string MonthName(int month) const;

  DateTime ToLocal(DateTime utc) const;

 private:
  struct Rules;
  std::shared_ptr<const Rules> _rules;
};

}  // namespace platform
