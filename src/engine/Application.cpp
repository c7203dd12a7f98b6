/*
 * Builds the engine's services, sorts platform events into pause, quit and input, and steps
 * everything in a fixed order for each frame. Input and web results come in first, then components
 * start and update, followed by delayed calls, routines and tweens. Layout and views are brought
 * up to date after those, just before drawing.
 */
#include "engine/Application.h"

#include <algorithm>
#include <optional>

#include "engine/assets/Scenes.h"
#include "engine/assets/Templates.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Input.h"
#include "engine/core/LineLog.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Interface.h"
#include "engine/web/Web.h"
#include "platform/Device.h"
#include "platform/StoredSettings.h"

namespace engine {
namespace {

/// After a stall the scene goes on from where it was, instead of leaping.
constexpr float kLongestFrame = 1.0f / 3;

/// Sends the log to the device for as long as it lives.
class DeviceLog {
 public:
  explicit DeviceLog(platform::Device& device) {
    Log::SetHandler(
        std::make_shared<LineLog>([&device](const std::string& line) { device.WriteLog(line); }));
  }
  ~DeviceLog() { Log::SetHandler(_previous); }

 private:
  // Initialised before the constructor's body runs, so it holds the handler that was in place
  // before this one.
  std::shared_ptr<LogSink> _previous = Log::Handler();
};

FrameRenderer::InterfaceLists PaintInterface() {
  Interface& ui = Interface::Current();
  ui.Paint();
  return {ui.Drawing(Canvas::Stage::Backdrop), ui.Drawing(Canvas::Stage::Overlay)};
}

void FitScreenToDevice() {
  const platform::PixelSize size = Outside::Device().ScreenSize();
  Screen::Current().Resize({size.width, size.height});
}

}  // namespace

/// The world comes last, so that components can use every other service until they are destroyed.
struct Application::Services {
  explicit Services(const Options& options)
      : log(options.outside.device), outside(options.outside), audio(options.audio) {}

  // Members are built from top to bottom and destroyed in reverse, so the log outlasts the
  // services below it.
  DeviceLog log;
  Outside outside;
  Time time;
  Screen screen;
  Input input;
  AudioSystem audio;
  Scheduler scheduler;
  Tweens tweens;
  Physics physics;
  Web web;
  Graphics graphics;
  Interface ui;
  std::optional<FrameRenderer> renderer;
  Templates templates;
  Scenes scenes;
  World world;
};

Application::Application(const Options& options)
    : _services(std::make_unique<Services>(options)), _drawing(options.drawing) {
  if (_drawing != Drawing::Off) _services->renderer.emplace(PaintInterface);
  Random::Seed(options.seed);
  FitScreenToDevice();
}

Application::~Application() {
  // Components hear of the quit while all services still exist. Saving comes after it, so that
  // settings they change in response are stored too.
  _services->world.Quit();
  Outside::Stored().SaveIfChanged();
}

void Application::Handle(platform::InputEvent event) {
  if (const auto* pause = std::get_if<platform::PauseEvent>(&event)) {
    SetPaused(pause->paused);
  } else if (std::holds_alternative<platform::QuitEvent>(event)) {
    Quit();
  } else {
    _services->input.Push(std::move(event));
  }
}

void Application::SetPaused(bool paused) {
  // A repeated event with the same value ends here, so components are told only of real changes.
  if (std::exchange(_paused, paused) == paused) return;
  _services->world.Pause(paused);
  // A phone may end a paused app without another word.
  Outside::Stored().SaveIfChanged();
}

void Application::Frame(float seconds) {
  Services& the = *_services;
  the.time.BeginFrame(std::clamp(seconds, 0.0f, kLongestFrame));
  // Sound gets the unclamped time: after a stall of 2 seconds it advances by 2, while the scene
  // moves on by a third of a second.
  the.audio.Advance(seconds);
  FitScreenToDevice();
  // Comes before StartComponents, so that the components of a newly loaded scene can start in this
  // frame.
  the.scenes.LoadIfRequested();

  the.input.BeginFrame(Interface::ScrollsAt);
  the.web.Poll();
  the.world.StartComponents();
  the.physics.Advance(Time::Delta());
  the.ui.HandleEvents();
  the.world.Update();
  the.scheduler.RunDelayedCalls();
  the.scheduler.RunRoutines(RoutineRun::Moment::AfterUpdate);
  the.tweens.Update();
  the.world.LateUpdate();
  // Layout follows the tweens and LateUpdate, so that what they move is drawn in its new place in
  // this frame.
  Interface::Layout();
  Renderer::UpdateViews();
  // The constructor fills the optional renderer for every mode but Off, so it is there whenever
  // this condition holds.
  if (_drawing == Drawing::EveryFrame && !_paused) Guarded([&] { the.renderer->Draw(); });
  the.scheduler.RunRoutines(RoutineRun::Moment::EndOfFrame);
  the.world.FreeDestroyed();
}

}  // namespace engine
