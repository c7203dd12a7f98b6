#include "app/playback/AppleSpeechSynth.h"

#include <utility>
#include <vector>

#include <fmt/core.h>

#include "platform/Text.h"

namespace aurelith {

void AppleSpeechSynth::Speak(const std::string& text) {
  std::string words = platform::ReplaceAll(text, "\"", ",");
  // A blank is not heard, and keeps the text from being taken for an option.
  if (words.starts_with('-')) words = fmt::format(" {}", words);
  speechProcess = std::make_unique<platform::Process>(
      command, std::vector<std::string>{"-a", std::to_string(outputChannel), "-v", voice, words});
}

void AppleSpeechSynth::OnUpdate() {
  const bool speaking = speechProcess && !speechProcess->HasExited();
  if (std::exchange(wasSpeaking, speaking) == speaking) return;
  (speaking ? onStartedSpeaking : onStoppedSpeaking).Raise();
}

}  // namespace aurelith
