/*
 * Escapes and unescapes text byte by byte, so a character beyond ASCII becomes one code for each
 * of its UTF-8 bytes. The form and file encoders escape everything first and then rewrite one kind
 * of code in the result. That cannot hit the caller's own text, whose percent signs have become
 * "%25" by then.
 */
#include "platform/Url.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "platform/Text.h"

namespace platform {
namespace {

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string UrlEscape(std::string_view text) {
  std::string result;
  for (const char c : text) {
    if (IsUnreserved(c)) {
      result += c;
    } else {
      // Without the cast, a char that is signed would format bytes above 127 as negative numbers.
      // "é" gives "%C3%A9".
      result += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return result;
}

std::string UrlUnescape(std::string_view text) {
  constexpr size_t kCodeLength = 3;
  std::string result;
  while (!text.empty()) {
    unsigned char byte = 0;
    // Both characters after the "%" must be read as hex digits: "%41" gives "A", while in "%4G"
    // reading stops early and the "%" stays.
    const bool isCode = text[0] == '%' && text.size() >= kCodeLength &&
                        std::from_chars(text.data() + 1, text.data() + kCodeLength, byte, 16).ptr ==
                            text.data() + kCodeLength;
    result += isCode ? static_cast<char>(byte) : text[0];
    text.remove_prefix(isCode ? kCodeLength : 1);
  }
  return result;
}

std::string EncodeForm(const FormFields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    body += UrlEscape(name) + '=' + UrlEscape(value);
  }
  // A plus in the input is already "%2B", so "a b+c" becomes "a+b%2Bc" without ambiguity.
  return ReplaceAll(body, "%20", "+");
}

std::string FileUrl(const std::filesystem::path& path) {
  return "file://" +
         ReplaceAll(UrlEscape(std::filesystem::absolute(path).generic_string()), "%2F", "/");
}

bool IsWebAddress(std::string_view url) {
  constexpr std::string_view kSeparator = "://";
  const size_t at = url.find(kSeparator);
  if (at == url.npos) return false;
  const std::string_view scheme = url.substr(0, at);
  const std::string_view rest = url.substr(at + kSeparator.size());
  const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  // Case folding also turns some characters beyond ASCII into ASCII letters, such as U+017F into
  // "s". This test keeps such look-alike schemes out.
  return std::all_of(scheme.begin(), scheme.end(), IsUnreserved) &&
         (EqualsIgnoringCase(scheme, "http") || EqualsIgnoringCase(scheme, "https")) &&
         !host.empty() && host.find(' ') == host.npos &&
         std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < ' '; });
}

}  // namespace platform
