/*
 * Formats, parses, compares and converts by the rules of one locale and time zone, with ICU doing
 * the language work. The constructor and `System` build a `Rules` object, which is constant from
 * then on and shared by the copies of a `Culture`. Parsing rewrites a number to the invariant form
 * and leaves the rest to `Text.h`. Failures reported by ICU become exceptions through `Check`.
 */
#include "platform/Culture.h"

#include <stdexcept>

#include <fmt/core.h>
#include <unicode/coll.h>
#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/dtfmtsym.h>
#include <unicode/numberformatter.h>
#include <unicode/timezone.h>

#include "platform/Text.h"

namespace platform {
namespace {

// ICU calls do nothing when handed a status that already holds a failure, so one check after a
// series of calls catches the first error.
void Check(UErrorCode status) {
  if (U_FAILURE(status)) throw std::runtime_error(fmt::format("ICU: {}", u_errorName(status)));
}

icu::StringPiece Piece(std::string_view text) {
  return {text.data(), static_cast<std::int32_t>(text.size())};
}

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string result;
  return text.toUTF8String(result);
}

UDate ToIcuDate(DateTime time) {
  // Drops what is finer than a millisecond, as the division truncates.
  const std::int64_t milliseconds =
      (time - DateTime::UnixEpoch()).ticks / TimeSpan::kTicksPerMillisecond;
  return static_cast<UDate>(milliseconds);
}

// Adds the zone's standard offset and its daylight saving at that instant, both in milliseconds.
// Paris in summer has 3,600,000 of each, which makes 72,000,000,000 ticks, or two hours.
TimeSpan ZoneOffset(const icu::TimeZone& zone, DateTime utc) {
  UErrorCode status = U_ZERO_ERROR;
  std::int32_t standard = 0;
  std::int32_t daylight = 0;
  zone.getOffset(ToIcuDate(utc), /*local=*/false, standard, daylight, status);
  Check(status);
  return {(standard + daylight) * TimeSpan::kTicksPerMillisecond};
}

}  // namespace

struct Culture::Rules {
  Rules(const std::string& localeName, const std::string& zoneName)
      : locale(icu::Locale::createCanonical(localeName.c_str())),
        zone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zoneName))) {
    // ICU returns its "unknown" zone for a name it does not recognise, not null, so this
    // comparison is what detects a wrong name.
    if (*zone == icu::TimeZone::getUnknown()) {
      throw std::invalid_argument("unknown time zone " + zoneName);
    }
    UErrorCode status = U_ZERO_ERROR;
    // Without these keywords, some locales would bring their own digits or a calendar with other
    // years and months.
    locale.setKeywordValue("numbers", "latn", status);
    locale.setKeywordValue("calendar", "gregorian", status);
    collator.reset(icu::Collator::createInstance(locale, status));
    const icu::DecimalFormatSymbols symbols(locale, status);
    Check(status);
    point = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
    minus = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol));
  }

  /// The same number as `Text.h` reads it; empty when it holds a point that is not ours.
  std::string ToInvariant(std::string_view number) const {
    // With a decimal comma, "1,5" becomes "1.5", but "1.234" is turned away, since its point may
    // group thousands and would be misread as a decimal point.
    if (point != "." && number.find('.') != number.npos) return {};
    return ReplaceAll(ReplaceAll(number, point, "."), minus, "-");
  }

  icu::Locale locale;
  std::unique_ptr<icu::TimeZone> zone;
  std::unique_ptr<icu::Collator> collator;
  std::string point;
  std::string minus;
};

Culture::Culture(const std::string& locale, const std::string& zone)
    : _rules(std::make_shared<Rules>(locale, zone)) {}

Culture Culture::System() {
  // A machine with no language set reports POSIX, which would sort "Zebra" before "apple".
  const icu::Locale& locale = icu::Locale::getDefault();
  const std::string_view language = locale.getLanguage();
  const bool unset = language == "c" || std::string_view(locale.getVariant()) == "POSIX";

  auto rules = std::make_shared<Rules>(unset ? "en_US" : locale.getName(), "UTC");
  // The system's zone object is taken directly, replacing the "UTC" that only served to construct
  // the rules. This must happen before the rules become constant below.
  rules->zone.reset(icu::TimeZone::createDefault());
  Culture culture;
  culture._rules = std::move(rules);
  return culture;
}

std::string Culture::ToUpper(std::string_view text) const {
  return ToUtf8(icu::UnicodeString::fromUTF8(Piece(text)).toUpper(_rules->locale));
}

int Culture::Compare(std::string_view a, std::string_view b) const {
  UErrorCode status = U_ZERO_ERROR;
  const int order = _rules->collator->compareUTF8(Piece(a), Piece(b), status);
  Check(status);
  return order;
}

std::optional<int> Culture::ParseInt(std::string_view text) const {
  return platform::ParseInt(_rules->ToInvariant(text));
}

std::optional<float> Culture::ParseFloat(std::string_view text) const {
  return platform::ParseFloat(_rules->ToInvariant(text));
}

std::string Culture::FormatNumber(double value) const {
  // Only the point is replaced. The minus sign stays "-", which `ToInvariant` leaves as it is, so
  // the result can be parsed again.
  return ReplaceAll(fmt::format("{:.15G}", value), ".", _rules->point);
}

std::string Culture::FormatNumber(float value) const {
  return ReplaceAll(fmt::format("{:.7G}", value), ".", _rules->point);
}

std::string Culture::FormatFixed(double value, int decimals) const {
  UErrorCode status = U_ZERO_ERROR;
  // Halves round away from zero: 0.125 with two decimals gives 0.13. Aligned grouping also
  // separates four-digit numbers in languages that usually leave them whole, such as Spanish. The
  // sign setting drops the minus from a value that rounds to zero, so -0.001 gives "0.00".
  const icu::UnicodeString text = icu::number::NumberFormatter::withLocale(_rules->locale)
                                      .precision(icu::number::Precision::fixedFraction(decimals))
                                      .roundingMode(UNUM_ROUND_HALFUP)
                                      .grouping(UNUM_GROUPING_ON_ALIGNED)
                                      .sign(UNUM_SIGN_NEGATIVE)
                                      .formatDouble(value, status)
                                      .toString(status);
  Check(status);
  return ToUtf8(text);
}

std::string Culture::FormatDateTime(DateTime time) const {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::DateFormat> format(
      icu::DateFormat::createInstanceForSkeleton(u"yMdjms", _rules->locale, status));
  Check(status);
  // `time` is already the reading to show, so the formatter must not shift it by a zone of its
  // own.
  format->setTimeZone(*icu::TimeZone::getGMT());
  icu::UnicodeString text;
  // Only some versions of ICU put a narrow no-break space before "PM".
  return ReplaceAll(ToUtf8(format->format(ToIcuDate(time), text)), "\u202F", " ");
}

std::string Culture::FormatDateTime(DateTime time, std::string_view pattern) const {
  return time.Format(pattern, MonthName(time.ToParts().month));
}

std::string Culture::MonthName(int month) const {
  UErrorCode status = U_ZERO_ERROR;
  const icu::DateFormatSymbols symbols(_rules->locale, status);
  Check(status);
  std::int32_t count = 0;
  const icu::UnicodeString* names = symbols.getMonths(count);
  // ICU's array starts at 0 and the months at 1, so the range is checked before the subtraction
  // below.
  if (month < 1 || month > count) throw std::out_of_range("no such month");
  return ToUtf8(names[month - 1]);
}

// The offset is looked up for the UTC instant, which is unambiguous even in the hour that a clock
// change repeats.
DateTime Culture::ToLocal(DateTime utc) const { return utc + ZoneOffset(*_rules->zone, utc); }

}  // namespace platform
