#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/SharedLibrary.h"

namespace aurelith {

/// The native library "WindowsVoice". Each of its entry points is looked up at its first
/// call; what is absent is logged once, and calling it does nothing.
class SpeechPlugin {
 public:
  explicit SpeechPlugin(const std::filesystem::path& folder);

  template <class... Args>
  void Call(const std::string& entryPoint, Args... arguments) {
    if (const AnyFunction function = Find(entryPoint)) {
      reinterpret_cast<void (*)(Args...)>(function)(arguments...);
    }
  }

 private:
  using AnyFunction = void (*)();

  AnyFunction Find(const std::string& entryPoint);

  std::optional<platform::SharedLibrary> _library;
  std::map<std::string, AnyFunction> _entryPoints;
};

}  // namespace aurelith
