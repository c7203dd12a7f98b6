#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/InputEvent.h"
#include "platform/InputTranslator.h"
#include "platform/PixelSize.h"

struct SDL_Window;

namespace platform {

struct WindowOptions {
  std::string title;
  /// The size while not in full screen. A high-density display has more pixels than this.
  PixelSize size = {540, 960};
  bool fullscreen = false;
  /// Needs no display and shows nothing. Such a window keeps its size.
  bool offscreen = false;
};

/// The app's window, with an OpenGL ES 3 context that is current on the thread that made it.
class Window {
 public:
  /// Throws `std::runtime_error`, with one line for the user, when there is no display or no
  /// OpenGL ES 3.
  explicit Window(const WindowOptions& options);
  ~Window();

  /// The size of the drawing surface in pixels.
  PixelSize Size() const;

  /// What has happened since the last call, in order.
  std::vector<InputEvent> PollEvents();
  /// Shows what has been drawn, in step with the display where it can be.
  void Swap();

  bool IsFullscreen() const;
  /// Leaving full screen returns to the size that the window last had.
  void SetFullscreen(bool fullscreen);
  void KeepAwake();

  /// Off at first.
  void SetTextInput(bool on);
  std::string Clipboard() const;
  void SetClipboard(const std::string& text);

 private:
  /// Keeps SDL's video system running.
  struct Video {
    explicit Video(bool offscreen);
    ~Video();
  };

  /// In the system's units, in which it also reports the mouse.
  PixelSize SizeInPoints() const;

  Video _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
  InputTranslator _input;
  PixelSize _windowedSize;
  bool _offscreen;
};

}  // namespace platform
