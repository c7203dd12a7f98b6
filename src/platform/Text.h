#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text helpers that do not depend on a culture. Text is UTF-8; views point into the argument.
namespace platform {

/// Every piece between separators, the empty ones too: n separators give n + 1 pieces.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The lines of a file's text, ended by LF, CR or CRLF. A leading byte-order mark is dropped, a
/// final line break starts no further line, and an empty text has no lines.
std::vector<std::string_view> SplitLines(std::string_view text);

std::string_view WithoutByteOrderMark(std::string_view text);

/// Without leading and trailing white space, Unicode's included.
std::string_view Trim(std::string_view text);

/// Without any white space, within the text too.
std::string WithoutWhiteSpace(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Compares character by character, ignoring case in the same way on every device.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// With each ill-formed sequence replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);

/// Decimal numbers with "." as the point. Surrounding white space and a sign are accepted;
/// anything else around the number, and a value that does not fit or is not finite, is not.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace platform
