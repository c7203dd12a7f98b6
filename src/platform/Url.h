#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// Names and values, in the order in which they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Percent-encodes every byte but letters, digits and "-._~".
std::string UrlEscape(std::string_view text);

/// Undoes percent-encoding; a "%" that starts no code stays.
std::string UrlUnescape(std::string_view text);

/// The body of an application/x-www-form-urlencoded post.
std::string EncodeForm(const FormFields& fields);

/// The file:// address of a path.
std::string FileUrl(const std::filesystem::path& path);

/// Whether `url` is an http or https address with a host and no control character.
bool IsWebAddress(std::string_view url);

}  // namespace platform
