#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioMode.h"
#include "engine/core/Outside.h"
#include "engine/core/Service.h"
#include "platform/InputEvent.h"

namespace engine {

/// Any but `Off` needs an OpenGL ES 3 context that outlives the application.
enum class Drawing {
  Off,
  /// Only through `FrameRenderer`.
  OnRequest,
  /// Into the window, which whoever runs the frames then shows.
  EveryFrame,
};

/// Owns the engine's services and spells out a frame. Whoever runs it feeds it events and time: a
/// window and the real clock, or a test.
class Application : public Service<Application> {
 public:
  struct Options {
    Outside::Parts outside;
    std::uint32_t seed = 0;
    AudioMode audio = AudioMode::Device;
    Drawing drawing = Drawing::Off;
  };

  explicit Application(const Options& options);
  /// Tells the components that the app quits, saves the stored settings and destroys the scene.
  ~Application();

  void Handle(platform::InputEvent event);

  /// Runs one frame, `seconds` after the one before.
  void Frame(float seconds);

  /// While paused nothing is drawn; sound and timers go on.
  bool IsPaused() const { return _paused; }

  /// Asks whoever runs the frames to stop after this one.
  static void Quit() { Current()._quitRequested = true; }
  bool QuitRequested() const { return _quitRequested; }

 private:
  struct Services;

  void SetPaused(bool paused);

  std::unique_ptr<Services> _services;
  Drawing _drawing;
  bool _paused = false;
  bool _quitRequested = false;
};

}  // namespace engine
