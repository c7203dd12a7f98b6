#pragma once

#include <string>
#include <string_view>

#include "platform/DateTime.h"
#include "platform/PixelSize.h"
#include "platform/SystemKind.h"

namespace platform {

/// All that the engine sees of the machine, so that a test can stand in for it.
class Device {
 public:
  virtual ~Device() = default;

  virtual DateTime UtcNow() const = 0;
  virtual SystemKind Kind() const = 0;

  /// The size of the surface that the app draws on.
  virtual PixelSize ScreenSize() const = 0;
  virtual bool IsFullscreen() const = 0;
  /// The whole display at its native resolution, or a window.
  virtual void SetFullscreen(bool fullscreen) = 0;
  /// Keeps the screen from sleeping for the rest of the run.
  virtual void KeepAwake() = 0;

  /// While on, typing gives `TextEvent`s and a phone shows its keyboard.
  virtual void SetTextInput(bool on) = 0;
  virtual std::string Clipboard() const = 0;
  virtual void SetClipboard(const std::string& text) = 0;

  /// Shows an http or https address in the user's browser. False for any other address, and when
  /// no browser could be started.
  virtual bool OpenInBrowser(const std::string& url) = 0;
  /// Asks for an Android runtime permission; does nothing on other systems.
  virtual void RequestPermission(const std::string& name) = 0;
  /// Writes a line to the system's own log: standard error on a desktop.
  virtual void WriteLog(std::string_view line) = 0;
};

}  // namespace platform
