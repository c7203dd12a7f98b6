#pragma once

#include "platform/Device.h"
#include "platform/Window.h"

namespace platform {

/// The real machine. The window must outlive it.
class NativeDevice final : public Device {
 public:
  explicit NativeDevice(Window& window) : _window(window) {}

  DateTime UtcNow() const override;
  SystemKind Kind() const override { return NativeSystemKind(); }

  PixelSize ScreenSize() const override { return _window.Size(); }
  bool IsFullscreen() const override { return _window.IsFullscreen(); }
  void SetFullscreen(bool fullscreen) override { _window.SetFullscreen(fullscreen); }
  void KeepAwake() override { _window.KeepAwake(); }

  void SetTextInput(bool on) override { _window.SetTextInput(on); }
  std::string Clipboard() const override { return _window.Clipboard(); }
  void SetClipboard(const std::string& text) override { _window.SetClipboard(text); }

  bool OpenInBrowser(const std::string& url) override;
  void RequestPermission(const std::string& name) override;
  void WriteLog(std::string_view line) override;

 private:
  Window& _window;
};

}  // namespace platform
