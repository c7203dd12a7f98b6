/*
 * Starts the program, runs its frames and turns a failure into an exit status. `main` reads the
 * command line and hands it to `Run`, which finds the assets, makes the data folder and chooses
 * the settings before it opens a window. `RunFrames` then drives the application until it asks to
 * quit. Errors on the way are thrown as exceptions and end in one message from `main`.
 */
#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "CommandLine.h"
#include "app/Settings.h"
#include "engine/Application.h"
#include "engine/core/Log.h"
#include "platform/Culture.h"
#include "platform/Files.h"
#include "platform/Heap.h"
#include "platform/NativeDevice.h"
#include "platform/StoredSettings.h"
#include "platform/Text.h"
#include "platform/Url.h"
#include "scenes/MainScene.h"

namespace aurelith {
namespace {

namespace fs = std::filesystem;

/// The camera's inertia counts in frames, so they come no faster than this.
constexpr std::chrono::nanoseconds kShortestFrame =
    std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;

/// The build lists there the files that the program cannot do without.
constexpr std::string_view kRequiredAssets = "required.txt";

// Checks the required files up front, so that a broken installation stops here with the missing
// file's name and not later in a scene.
fs::path FindAssets() {
  fs::path assets = platform::ProgramFolder() / "assets";
  const auto required = platform::ReadFile(assets / kRequiredAssets);
  if (!required) throw std::runtime_error("the assets are missing: " + assets.string());
  for (const std::string_view name : platform::SplitLines(*required)) {
    if (!name.empty() && !platform::FileExists(assets / name)) {
      throw std::runtime_error("the assets are incomplete: " + (assets / name).string() +
                               " is missing");
    }
  }
  return assets;
}

fs::path MakeDataFolder(const CommandLine& line) {
  // An absolute path keeps its meaning if the working directory changes.
  fs::path folder = fs::absolute(line.dataFolder.empty() ? platform::UserDataFolder("aurelith")
                                                         : line.dataFolder);
  std::error_code error;
  // A folder that already exists is no error here.
  fs::create_directories(folder, error);
  if (error) throw std::system_error(error, "cannot make the data folder " + folder.string());
  return folder;
}

Settings ChooseSettings(const CommandLine& line, const fs::path& assets) {
  // The probe and the web panels follow the bucket, unless they are set themselves.
  std::string bucket = platform::FileUrl(assets / "bucket");
  // The loop runs to the end, so the last of several bucket values wins.
  for (const auto& [name, value] : line.settings) {
    if (name == "StorageBucketUrl") bucket = value;
  }
  Settings settings = Settings::ForBucket(bucket);
  // Applied after `ForBucket`, so that a value given by the user replaces the one derived from the
  // bucket.
  for (const auto& [name, value] : line.settings) settings.Set(name, value);
  return settings;
}

void RunFrames(engine::Application& application, platform::Window& window) {
  using Clock = std::chrono::steady_clock;
  Clock::time_point previous = Clock::now();
  Clock::time_point due = previous;
  while (!application.QuitRequested()) {
    for (platform::InputEvent& event : window.PollEvents()) application.Handle(std::move(event));
    const Clock::time_point now = Clock::now();
    // `exchange` returns the previous time while storing the new one, so each frame gets the
    // seconds since the one before it. The first gets almost zero.
    application.Frame(std::chrono::duration<float>(now - std::exchange(previous, now)).count());
    if (!application.IsPaused()) window.Swap();

    // A frame of 5 ms sleeps for the remaining 11.7 ms. After one of 40 ms, `due` moves up to the
    // present, so the lost time is not made up by a burst of short frames.
    due = std::max(due + kShortestFrame, Clock::now());
    std::this_thread::sleep_until(due);
  }
}

void Run(const CommandLine& line) {
  const fs::path assets = FindAssets();
  const fs::path data = MakeDataFolder(line);
  const CurrentSettings settings(ChooseSettings(line, assets));

  platform::WindowOptions windowOptions{.title = "Aurelith", .fullscreen = !line.window};
  if (line.window) windowOptions.size = *line.window;
  platform::Window window(windowOptions);
  platform::NativeDevice device(window);
  const platform::Culture culture = platform::Culture::System();
  platform::StoredSettings stored(data / "settings.json", [](const std::string& problem) {
    engine::Log::Warning("{}", problem);
  });

  // Declared last and so destroyed first, while the window, the device and the stored settings
  // still exist.
  engine::Application application({.outside = {device, culture, stored, data, assets},
                                   .seed = std::random_device()(),
                                   .drawing = engine::Drawing::EveryFrame});
  OpenMainScene({.skipIntro = line.skipIntro});
  RunFrames(application, window);
}

}  // namespace
}  // namespace aurelith

int main(int argc, char** argv) {
  platform::ReuseFreedMemory();
  try {
    const auto line = aurelith::ReadCommandLine(argc, argv);
    // An `int` in place of a `CommandLine` means that there is nothing to run, and is the exit
    // status itself.
    if (const int* status = std::get_if<int>(&line)) return *status;
    aurelith::Run(std::get<aurelith::CommandLine>(line));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "aurelith: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
