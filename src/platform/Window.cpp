/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into the app's own.
 * Hints, video system, window and context are set up in that order, since each stage depends on
 * the one before. The members are declared in the same order, so destruction runs backwards and
 * the video system goes last. Sizes come in two units: points for placing the window, pixels for
 * drawing.
 */
#include "platform/Window.h"

#include <cstdlib>
#include <stdexcept>

#include <SDL.h>

#include "platform/SystemKind.h"

namespace platform {
namespace {

constexpr int kDepthBits = 24;
constexpr int kSmallestSide = 160;

// Adds SDL's latest error text, so call it before another SDL call can replace that text.
[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

void SetHints(bool offscreen) {
  // Override priority beats the environment variable, and the plain hint below cannot replace it.
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Probing for Wayland outside a session prints an error of its own.
  if (NativeSystemKind() == SystemKind::Linux && !std::getenv("XDG_RUNTIME_DIR") &&
      !std::getenv("WAYLAND_DISPLAY")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  }
  // A finger must not also arrive as the mouse, nor the mouse as a finger.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that gives the window focus also arrives as a click.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The back button then arrives as a key event instead of leaving the app.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // SDL would otherwise block the event loop while the app is paused.
  SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, "0");
}

/// With no display SDL falls back on a driver that shows nothing, unasked.
bool FellBackOnNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver named in the hint was asked for, so it is no fallback. SDL_GetHint sees the
  // environment variable as well.
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

SDL_Window* OpenWindow(const WindowOptions& options) {
  // SDL chooses the window's pixel format from these attributes, so they must be set before the
  // window is created.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);

  const Uint32 kind =
      options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       options.size.width, options.size.height, SDL_WINDOW_OPENGL | kind);
  if (!window) Fail("cannot open a window with OpenGL ES 3");
  return window;
}

}  // namespace

Window::Video::Video(bool offscreen) {
  // Hints come first because SDL picks its video driver during the start below.
  SetHints(offscreen);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display is available");
  if (FellBackOnNoDisplay()) {
    // The destructor does not run when the constructor throws, so the start is undone by hand.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("no display is available");
  }
}

Window::Video::~Video() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // SDL counts the starts of a subsystem. While another user still holds video, this is not zero
  // and SDL keeps running.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) SDL_Quit();
}

Window::Window(const WindowOptions& options)
    : _video(options.offscreen),
      _window(OpenWindow(options), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext),
      _windowedSize(options.size),
      _offscreen(options.offscreen) {
  // The members built so far are destroyed when this throws, so the window and the video system
  // are not leaked.
  if (!_context) Fail("OpenGL ES 3 is not available");
  if (!_offscreen) {
    SDL_SetWindowMinimumSize(_window.get(), kSmallestSide, kSmallestSide);
    SDL_GL_SetSwapInterval(1);
  }
  // SDL may switch text input on by itself when video starts.
  SetTextInput(false);
  SetFullscreen(options.fullscreen);
}

Window::~Window() = default;

PixelSize Window::Size() const {
  PixelSize size;
  SDL_GL_GetDrawableSize(_window.get(), &size.width, &size.height);
  return size;
}

PixelSize Window::SizeInPoints() const {
  PixelSize size;
  SDL_GetWindowSize(_window.get(), &size.width, &size.height);
  return size;
}

std::vector<InputEvent> Window::PollEvents() {
  // Pumping first brings the window up to date with pending resizes, so the translator gets
  // current sizes before it sees the events.
  SDL_PumpEvents();
  _input.SetSurface(SizeInPoints(), Size());
  std::vector<InputEvent> events;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (auto translated = _input.Translate(event)) events.push_back(std::move(*translated));
  }
  return events;
}

void Window::Swap() { SDL_GL_SwapWindow(_window.get()); }

bool Window::IsFullscreen() const {
  // Desktop full screen includes this bit, so the test covers the mode that SetFullscreen uses.
  return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::SetFullscreen(bool fullscreen) {
  // Returning when nothing changes also protects the remembered size: a second request for full
  // screen would store the full-screen size over it.
  if (_offscreen || fullscreen == IsFullscreen()) return;
  SDL_Window* window = _window.get();
  const int display = SDL_GetWindowDisplayIndex(window);

  // The window is also placed by hand, since a bare X server has no window manager to do it.
  if (fullscreen) {
    _windowedSize = SizeInPoints();
    if (SDL_Rect bounds; SDL_GetDisplayBounds(display, &bounds) == 0) {
      SDL_SetWindowSize(window, bounds.w, bounds.h);
      SDL_SetWindowPosition(window, bounds.x, bounds.y);
    }
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    const auto centre = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    // Full screen and any maximizing end before the size is set, so that it applies to an ordinary
    // window.
    SDL_SetWindowFullscreen(window, 0);
    SDL_RestoreWindow(window);
    SDL_SetWindowSize(window, _windowedSize.width, _windowedSize.height);
    SDL_SetWindowPosition(window, centre, centre);
  }
}

void Window::KeepAwake() { SDL_DisableScreenSaver(); }

void Window::SetTextInput(bool on) { on ? SDL_StartTextInput() : SDL_StopTextInput(); }

std::string Window::Clipboard() const {
  // SDL allocated the text, so SDL_free must release it, even if copying it throws.
  const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Window::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

}  // namespace platform
