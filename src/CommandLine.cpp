/*
 * Turns the program's arguments into either a filled `CommandLine` or an exit status. Option
 * callbacks pass raw texts to two converters, which throw a validation error when a text does not
 * fit, and the handlers around the parse turn that into a message and a status. Settings are only
 * collected here as pairs; none is applied.
 */
#include "CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/Settings.h"
#include "platform/Text.h"

namespace aurelith {
namespace {

constexpr int kBadUsage = 2;
constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;

platform::PixelSize ReadSize(const std::string& text) {
  const auto parts = platform::Split(text, 'x');
  const auto side = [&](std::size_t index) {
    const auto pixels = parts.size() == 2 ? platform::ParseInt(parts[index]) : std::nullopt;
    // An empty optional compares less than any number, so a side that is no number, or a text
    // without exactly two parts, fails the first test and reaches the throw. "540x960" passes;
    // "540", "99x960" and "540x960x2" do not.
    if (pixels >= kSmallestSide && pixels <= kLargestSide) return *pixels;
    throw CLI::ValidationError("--window", fmt::format("\"{}\" is not WxH with sides from {} to {}",
                                                       text, kSmallestSide, kLargestSide));
  };
  return {side(0), side(1)};
}

std::pair<std::string, std::string> ReadSetting(const std::string& text) {
  const std::size_t equals = text.find('=');
  if (equals == std::string::npos) {
    throw CLI::ValidationError("--set", fmt::format("\"{}\" is not Name=Value", text));
  }
  std::string name = text.substr(0, equals);
  // Tries the name on a throwaway `Settings`, so an unknown name is refused while parsing and no
  // live setting changes.
  if (!Settings().Set(name, "")) {
    throw CLI::ValidationError("--set", fmt::format("there is no setting called \"{}\"", name));
  }
  // Only the first equals sign divides: "BASE_URL=x=y" gives the value "x=y", and "BASE_URL=" an
  // empty one.
  return {std::move(name), text.substr(equals + 1)};
}

}  // namespace

std::variant<CommandLine, int> ReadCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  CLI::App parser("Guided sound-and-light experiences around a living Earth.", "aurelith");
  parser.set_version_flag("--version", "Aurelith " AURELITH_VERSION);
  parser
      .add_option_function<std::string>(
          "--window", [&](const std::string& size) { line.window = ReadSize(size); },
          "Open a window of this size instead of the whole screen")
      ->type_name("WxH");
  parser.add_option("--data-dir", line.dataFolder, "Keep the app's files in this folder")
      ->type_name("DIR");
  parser
      .add_option_function<std::vector<std::string>>(
          "--set",
          [&](const std::vector<std::string>& settings) {
            for (const std::string& setting : settings)
              line.settings.push_back(ReadSetting(setting));
          },
          "Change a setting; may be repeated")
      ->type_name("Name=Value")
      ->allow_extra_args(false);
  parser.add_flag("--skip-intro", line.skipIntro, "Go straight to the Earth, loading no feed");
  parser.footer(fmt::format("Settings:\n  {}", fmt::join(Settings::Names(), "\n  ")));

  try {
    parser.parse(argc, argv);
  } catch (const CLI::Success& answered) {
    // Help and version requests arrive as exceptions too. `CLI::Success` derives from
    // `CLI::ParseError`, so it has to be caught first, or they would end as bad usage.
    return parser.exit(answered);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "aurelith: {}\n", error.what());
    return kBadUsage;
  }
  return line;
}

}  // namespace aurelith
