#pragma once

#include <string_view>

namespace platform {

/// Whether `text`, apart from surrounding white space, has the form of one e-mail address: a local
/// part (plain or quoted), "@" and a host. Letters beyond ASCII are allowed.
bool IsEmailAddress(std::string_view text);

}  // namespace platform
