/*
 * Stands in for the machine in tests: what the app asks is answered from public fields, and what
 * it orders is written into them. A test sets a field such as `screenSize` to change what the app
 * meets, and reads others such as `openedPages` to see what it did.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/Url.h"

namespace test {

/// A machine whose state a test sets and reads directly.
class FakeDevice : public platform::Device {
 public:
  // Time stands still at this noon until a test moves it.
  platform::DateTime utcNow = *platform::DateTime::FromParts({2024, 3, 7, 12});
  platform::SystemKind kind = platform::SystemKind::Android;
  platform::PixelSize screenSize = {540, 960};
  bool fullscreen = false;
  bool keptAwake = false;
  bool textInput = false;
  std::string clipboard;
  std::vector<std::string> openedPages;
  std::vector<std::string> requestedPermissions;
  std::vector<std::string> log;

  platform::DateTime UtcNow() const override { return utcNow; }
  platform::SystemKind Kind() const override { return kind; }

  platform::PixelSize ScreenSize() const override { return screenSize; }
  bool IsFullscreen() const override { return fullscreen; }
  void SetFullscreen(bool on) override { fullscreen = on; }
  void KeepAwake() override { keptAwake = true; }

  void SetTextInput(bool on) override { textInput = on; }
  std::string Clipboard() const override { return clipboard; }
  void SetClipboard(const std::string& text) override { clipboard = text; }

  bool OpenInBrowser(const std::string& url) override {
    // A refused address leaves no trace in `openedPages`.
    if (!platform::IsWebAddress(url)) return false;
    openedPages.push_back(url);
    return true;
  }
  void RequestPermission(const std::string& name) override {
    // On any other system the request is dropped without a record.
    if (kind == platform::SystemKind::Android) requestedPermissions.push_back(name);
  }
  // Keeps a copy of the text, as the view may not outlive the call.
  void WriteLog(std::string_view line) override { log.emplace_back(line); }
};

}  // namespace test
