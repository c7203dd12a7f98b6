#pragma once

#include <string>

namespace aurelith {

/// Shows an http or https address in the user's browser. Any other is only logged.
void OpenWebPage(const std::string& url);

}  // namespace aurelith
