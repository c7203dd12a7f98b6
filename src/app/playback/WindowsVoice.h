#pragma once

#include <filesystem>
#include <string>

#include "app/Engine.h"

namespace aurelith {

/// Binds the native speech plug-in, and keeps its engine running for as long as the first of these
/// components to be enabled exists. Without the plug-in nothing is spoken.
class WindowsVoice : public Component {
 public:
  /// The component that started the speech engine.
  static inline const WindowsVoice* theVoice = nullptr;

  /// Where the next call looks for the plug-in; at first, beside the program.
  static void SetPluginFolder(std::filesystem::path folder);

  static void initSpeech();
  static void destroySpeech();
  static void addToSpeechQueue(const std::string& text);
  static void clearSpeechQueue();
  static void statusMessage(char* buffer, int capacity);

  /// Speaks only when `delay` is 0.
  static void speak(const std::string& text, float delay = 0);
  static std::string GetStatusMessage();

 private:
  void OnEnable() override;
  void OnDestroy() override;
};

}  // namespace aurelith
