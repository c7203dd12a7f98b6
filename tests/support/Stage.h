#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "engine/Application.h"
#include "engine/core/Math.h"
#include "engine/render/Picture.h"
#include "platform/Culture.h"
#include "platform/StoredSettings.h"
#include "support/FakeDevice.h"
#include "support/TestData.h"

namespace platform {
class Window;
}  // namespace platform

namespace test {

struct StageOptions {
  FakeDevice device;
  std::string locale = "en_US";
  std::string zone = "UTC";
  std::uint32_t seed = 1;
  /// Empty: a temporary one. Name a folder to keep the files for a second run.
  std::filesystem::path dataFolder;
  /// Empty: the packaged assets.
  std::filesystem::path assetsFolder;
  /// `Loopback` for a test that listens to the mixer.
  engine::AudioMode audio = engine::AudioMode::Mute;
  /// `OnRequest` for a test that looks at the picture. It needs no display.
  engine::Drawing drawing = engine::Drawing::Off;
};

/// The running engine with an empty scene, on a simulated clock and a stand-in device. An
/// exception that was logged and not taken fails the test when the stage goes.
class Stage {
 public:
  static constexpr float kFrameTime = 1.0f / 60;

  explicit Stage(StageOptions options = {});
  ~Stage();

  FakeDevice device;

  engine::Application& App() { return *_application; }
  const std::filesystem::path& DataFolder() const { return _dataFolder; }

  // ---- Time

  void Frame(float seconds = kFrameTime);
  void Frames(int count);
  /// Longer frames make a long wait cheap.
  void Run(float seconds, float frameTime = kFrameTime);
  /// Runs frames until `condition` holds; false when it did not within `seconds`.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 30);
  /// Waits in real time for the web requests that are under way, and runs the frame that
  /// completes them.
  void FinishRequests();

  // ---- Input, in pixels. Each runs the frames that it takes.

  void Press(engine::Vec2 pixel, int finger = 0);
  void Move(engine::Vec2 pixel, int finger = 0);
  void Lift(engine::Vec2 pixel, int finger = 0);
  void TapAt(engine::Vec2 pixel);
  void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);
  void Wheel(float notches, engine::Vec2 pixel);
  void PressKey(platform::Key key);
  void Type(std::string text);

  // ---- The picture, with `StageOptions::drawing`

  /// What the screen shows now, with all textures loaded. A graphics error fails the test.
  engine::Picture Look();
  void SavePicture(const std::filesystem::path& png);

  // ---- The log

  /// How many lines contain `text`.
  int Logged(std::string_view text) const;
  /// The exceptions logged since the last call, which now count as expected.
  std::vector<std::string> TakeExceptions();

 private:
  void Touch(platform::TouchEvent::Kind kind, engine::Vec2 pixel, int finger);

  TempFolder _temporary;
  std::filesystem::path _dataFolder;
  platform::Culture _culture;
  platform::StoredSettings _stored;
  std::unique_ptr<platform::Window> _window;
  std::unique_ptr<engine::Application> _application;
};

}  // namespace test
