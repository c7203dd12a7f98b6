#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/Engine.h"
#include "platform/Process.h"

namespace aurelith {

/// Speaks through the desktop system's speech command.
class AppleSpeechSynth : public Component {
 public:
  std::filesystem::path command = "/usr/bin/say";
  std::string voice = "Samantha";
  /// The number of the audio device.
  int outputChannel = 48;
  Event<> onStartedSpeaking;
  Event<> onStoppedSpeaking;

  /// An earlier text is spoken to its end, but the events follow this one. Throws when the command
  /// cannot be started.
  void Speak(const std::string& text);

 private:
  void OnUpdate() override;

  std::unique_ptr<platform::Process> speechProcess;
  bool wasSpeaking = false;
};

}  // namespace aurelith
