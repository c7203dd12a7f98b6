/*
 * Checks the form of an address by splitting it at its last "@" and testing both sides, without
 * asking whether the host exists.
 */
#include "platform/EmailAddress.h"

#include <algorithm>

#include "platform/Text.h"

namespace platform {
namespace {

constexpr size_t kLongestAddress = 254;

// The unsigned parameter keeps bytes beyond ASCII from counting as negative, and so as control
// characters.
bool IsControl(unsigned char c) { return c < ' ' || c == 0x7f; }

/// Words that are joined by single dots and hold none of `forbidden`.
bool IsDotted(std::string_view text, std::string_view forbidden) {
  const auto words = Split(text, '.');
  return text.find_first_of(forbidden) == text.npos &&
         std::none_of(words.begin(), words.end(), [](auto word) { return word.empty(); });
}

bool IsQuoted(std::string_view text) {
  if (!text.starts_with('"')) return false;
  // A backslash skips the character after it, so an escaped quote does not end the text. The
  // closing quote must come last.
  for (size_t at = 1; at < text.size(); at += text[at] == '\\' ? 2 : 1) {
    if (text[at] == '"') return at == text.size() - 1;
  }
  return false;
}

}  // namespace

bool IsEmailAddress(std::string_view text) {
  text = Trim(text);
  // A quoted local part may itself contain "@", so the last one separates the host.
  const size_t at = text.rfind('@');
  if (at == text.npos || text.size() > kLongestAddress) return false;
  if (std::any_of(text.begin(), text.end(), IsControl)) return false;

  const std::string_view local = text.substr(0, at);
  return (IsQuoted(local) || IsDotted(local, " \"(),:;<>@[\\]")) &&
         IsDotted(text.substr(at + 1), " !\"#$%&'()*+,/:;<=>?[\\]^`{|}~");
}

}  // namespace platform
