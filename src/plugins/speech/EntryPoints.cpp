// The "WindowsVoice" plug-in. Its entry points are called from one thread, and texts are UTF-8.

#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "Speaker.h"

namespace {

constexpr const char* kNotStarted = "Not started";

std::optional<speech::Speaker> speaker;
std::string whySilent = kNotStarted;

}  // namespace

extern "C" {

[[gnu::visibility("default")]] void initSpeech() {
  try {
    if (!speaker) speaker.emplace();
  } catch (const std::exception& error) {
    whySilent = error.what();
  }
}

[[gnu::visibility("default")]] void destroySpeech() {
  speaker.reset();
  whySilent = kNotStarted;
}

[[gnu::visibility("default")]] void addToSpeechQueue(const char* text) {
  if (speaker && text) speaker->Add(text);
}

[[gnu::visibility("default")]] void clearSpeechQueue() {
  if (speaker) speaker->Clear();
}

/// Writes at most `capacity` bytes, the terminating zero among them.
[[gnu::visibility("default")]] void statusMessage(char* buffer, int capacity) {
  if (!buffer || capacity <= 0) return;
  const std::string status = speaker ? speaker->Status() : whySilent;
  std::snprintf(buffer, static_cast<std::size_t>(capacity), "%s", status.c_str());
}

}  // extern "C"
