/*
 * Runs the application without a visible window, on a simulated device and clock. Each input is
 * handed to the application and followed by a frame, so that no two inputs made here share one.
 * Frames move the device's time and the application by the same amount, which keeps waits
 * independent of the machine's speed. Exceptions that were logged and not taken by the test fail
 * it when the stage is destroyed.
 */
#include "support/Stage.h"

#include <algorithm>
#include <cmath>

#include <dlfcn.h>
#include <link.h>

#include "engine/core/LineLog.h"
#include "engine/render/FrameRenderer.h"
#include "engine/web/Web.h"
#include "platform/Files.h"
#include "platform/Window.h"

namespace test {

using engine::Vec2;
using Kind = platform::TouchEvent::Kind;

namespace {

/// The graphics driver is unloaded with its last window without freeing its tables, which the leak
/// checker would hold against us. While it stays loaded they can still be reached.
void KeepLibrariesLoaded() {
  std::vector<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
      },
      &names);
  // `RTLD_NOLOAD` restricts this to libraries that are already loaded, and `RTLD_NODELETE` keeps
  // them in memory after later closes.
  for (const std::string& name : names)
    dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

Stage::Stage(StageOptions options)
    : device(std::move(options.device)),
      _dataFolder(options.dataFolder.empty() ? _temporary.Path() : options.dataFolder),
      _culture(options.locale, options.zone),
      _stored(_dataFolder / "settings.json", [this](const auto& line) { device.WriteLog(line); }) {
  if (options.assetsFolder.empty()) options.assetsFolder = platform::ProgramFolder() / "assets";
  if (options.drawing != engine::Drawing::Off) {
    // The size comes from `device`, because `options.device` has been moved from by now.
    _window = std::make_unique<platform::Window>(
        platform::WindowOptions{.size = device.screenSize, .offscreen = true});
    // Has to follow the window, since only libraries loaded by then are listed.
    KeepLibrariesLoaded();
  }
  _application = std::make_unique<engine::Application>(engine::Application::Options{
      .outside = {device, _culture, _stored, _dataFolder, options.assetsFolder},
      .seed = options.seed,
      .audio = options.audio,
      .drawing = options.drawing});
}

Stage::~Stage() {
  // The application ends first, so that exceptions logged during its shutdown are reported too.
  _application.reset();
  for (const std::string& line : TakeExceptions()) ADD_FAILURE() << line;
}

void Stage::Frame(float seconds) {
  device.utcNow = device.utcNow + platform::TimeSpan::FromSeconds(seconds);
  _application->Frame(seconds);
}

void Stage::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

void Stage::Run(float seconds, float frameTime) {
  // Rounds to whole frames: one second in frames of 0.3 makes three, and less than half a frame
  // makes none.
  for (long i = std::lround(seconds / frameTime); i > 0; --i) Frame(frameTime);
}

// Checks before the first frame, so a condition that already holds costs no time. It is evaluated
// once more for the result, so it must bear being called again after it came true.
bool Stage::RunUntil(const std::function<bool()>& condition, float seconds) {
  for (long i = std::lround(seconds / kFrameTime); i > 0 && !condition(); --i) Frame();
  return condition();
}

void Stage::FinishRequests() {
  constexpr double kPatience = 30;
  EXPECT_TRUE(engine::Web::Current().WaitForPending(kPatience));
  // Gives the application a frame to act on the answers.
  Frame();
}

void Stage::Touch(Kind kind, Vec2 pixel, int finger) {
  _application->Handle(platform::TouchEvent{kind, finger, pixel.x, pixel.y});
  Frame();
}

void Stage::Press(Vec2 pixel, int finger) { Touch(Kind::Down, pixel, finger); }
void Stage::Move(Vec2 pixel, int finger) { Touch(Kind::Move, pixel, finger); }
void Stage::Lift(Vec2 pixel, int finger) { Touch(Kind::Up, pixel, finger); }

void Stage::TapAt(Vec2 pixel) {
  Press(pixel);
  Lift(pixel);
}

// With four frames from 0 to 100 the finger moves to 25, 50, 75 and 100 and is then lifted there.
// Press and lift add a frame each.
void Stage::Drag(Vec2 from, Vec2 to, int frames) {
  Press(from);
  for (int i = 1; i <= frames; ++i) {
    Move(engine::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
  }
  Lift(to);
}

void Stage::Wheel(float notches, Vec2 pixel) {
  _application->Handle(platform::WheelEvent{notches, pixel.x, pixel.y});
  Frame();
}

void Stage::PressKey(platform::Key key) {
  for (const bool down : {true, false}) {
    _application->Handle(platform::KeyEvent{key, down});
    Frame();
  }
}

void Stage::Type(std::string text) {
  _application->Handle(platform::TextEvent{std::move(text)});
  Frame();
}

engine::Picture Stage::Look() {
  engine::FrameRenderer& renderer = engine::FrameRenderer::Current();
  // Waits for pending loads, so that the picture does not depend on how fast they finish.
  renderer.FinishLoading();
  engine::Picture picture = renderer.Capture();
  EXPECT_EQ(renderer.Stats().errors, 0);
  return picture;
}

void Stage::SavePicture(const std::filesystem::path& png) {
  platform::WriteFileAtomically(png, Look().EncodePng(false));
}

// Counts lines, not occurrences; lines removed by `TakeExceptions` no longer count.
int Stage::Logged(std::string_view text) const {
  const auto holdsText = [text](const std::string& line) { return line.find(text) != line.npos; };
  return static_cast<int>(std::count_if(device.log.begin(), device.log.end(), holdsText));
}

// Moves the exception lines out of the log in their order. A test that expects an exception calls
// this, which keeps the destructor from reporting it.
std::vector<std::string> Stage::TakeExceptions() {
  std::vector<std::string> exceptions;
  std::erase_if(device.log, [&](const std::string& line) {
    if (!line.starts_with(engine::LineLog::kExceptionPrefix)) return false;
    exceptions.push_back(line);
    return true;
  });
  return exceptions;
}

}  // namespace test
