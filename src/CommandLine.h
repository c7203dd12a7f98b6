#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/PixelSize.h"

namespace aurelith {

struct CommandLine {
  /// None for the whole screen.
  std::optional<platform::PixelSize> window;
  /// Empty for the user's own.
  std::filesystem::path dataFolder;
  /// By names that `Settings` knows.
  std::vector<std::pair<std::string, std::string>> settings;
  bool skipIntro = false;
};

/// What to run, or the status to exit with when all that was asked for, or a bad option, has been
/// answered.
std::variant<CommandLine, int> ReadCommandLine(int argc, const char* const* argv);

}  // namespace aurelith
