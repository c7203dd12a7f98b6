/*
 * Cuts and compares UTF-8 text by whole characters with ICU's help, mostly through views that copy
 * nothing. Trimming, caseless comparison and repair share one step, which moves the front of a
 * view past one character and reports ill-formed bytes as a negative value. Number parsing trims
 * first, then demands that the number fill all that is left.
 */
#include "platform/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace platform {
namespace {

/// Removes the first character from a text that is not empty; negative when it is ill-formed.
UChar32 TakeCharacter(std::string_view& text) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  // U8_NEXT counts in int. One character needs no more than U8_MAX_LENGTH bytes, so the cap keeps
  // the cast in range for a text of any size.
  const auto available = static_cast<int>(std::min<size_t>(text.size(), U8_MAX_LENGTH));
  int length = 0;
  UChar32 character = 0;
  U8_NEXT(bytes, length, available, character);
  text.remove_prefix(static_cast<size_t>(length));
  return character;
}

bool IsSpace(UChar32 character) { return character >= 0 && u_isUWhiteSpace(character); }

std::string_view TrimStart(std::string_view text) {
  // `rest` runs one character ahead, and `text` follows only once that character has proved to be
  // white space.
  for (auto rest = text; !rest.empty() && IsSpace(TakeCharacter(rest));) text = rest;
  return text;
}

std::string_view TrimEnd(std::string_view text) {
  while (!text.empty()) {
    // Steps back over trail bytes to the last character's first byte: two steps for U+3000, which
    // is E3 80 80.
    size_t start = text.size() - 1;
    while (start > 0 && U8_IS_TRAIL(text[start])) --start;
    auto last = text.substr(start);
    // Bytes left over mean that the tail was not one whole character, such as a space with a stray
    // trail byte after it, so trimming stops there.
    if (!IsSpace(TakeCharacter(last)) || !last.empty()) break;
    text = text.substr(0, start);
  }
  return text;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus. "+5" becomes "5", while "+-5" keeps its plus and is
  // refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Refuses "12px", where reading stops early, and "inf" and "nan", which from_chars accepts.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return {};
  return value;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t at = text.find(separator); at != text.npos; at = text.find(separator)) {
    pieces.push_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  text = WithoutByteOrderMark(text);
  while (!text.empty()) {
    const auto end =
        std::find_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; });
    // The break is removed after the line, CR before LF, so CRLF counts once: "a\r\n\r\nb" gives
    // "a", "" and "b".
    text.remove_prefix(lines.emplace_back(text.begin(), end).size());
    if (text.starts_with('\r')) text.remove_prefix(1);
    if (text.starts_with('\n')) text.remove_prefix(1);
  }
  return lines;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\uFEFF";
  return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

std::string_view Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

std::string WithoutWhiteSpace(std::string_view text) {
  std::string result;
  // Moving on by one byte may land inside a character. Its trail bytes then read as ill-formed,
  // not as white space, and are copied unchanged.
  for (text = TrimStart(text); !text.empty(); text = TrimStart(text.substr(1))) result += text[0];
  return result;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 for ever, so it leaves the text as it is. Replacements are
  // not searched again.
  for (size_t at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  while (!a.empty() && !b.empty()) {
    if (u_foldCase(TakeCharacter(a), U_FOLD_CASE_DEFAULT) !=
        u_foldCase(TakeCharacter(b), U_FOLD_CASE_DEFAULT)) {
      return false;
    }
  }
  return a.empty() && b.empty();
}

std::string ValidUtf8(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  while (!text.empty()) {
    const char* start = text.data();
    const bool valid = TakeCharacter(text) >= 0;
    result += valid ? std::string_view(start, text.data()) : "\uFFFD";
  }
  return result;
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return Parse<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

}  // namespace platform
