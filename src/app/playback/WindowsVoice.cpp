/*
 * Forwards each speech call by name to a SpeechPlugin that is created at the first call. The
 * component part ties initSpeech and destroySpeech to one owner, held in theVoice.
 */
#include "app/playback/WindowsVoice.h"

#include <array>
#include <optional>

#include "app/playback/SpeechPlugin.h"
#include "platform/Files.h"

namespace aurelith {
namespace {

std::optional<std::filesystem::path> pluginFolder;
std::optional<SpeechPlugin> plugin;

SpeechPlugin& Plugin() {
  // Built on first use, so a folder set before any speech call is the only one ever tried.
  if (!plugin) plugin.emplace(pluginFolder.value_or(platform::ProgramFolder()));
  return *plugin;
}

}  // namespace

void WindowsVoice::SetPluginFolder(std::filesystem::path folder) {
  pluginFolder = std::move(folder);
  // Drops the loaded plug-in, so that the next call builds one from the new folder.
  plugin.reset();
}

void WindowsVoice::initSpeech() { Plugin().Call("initSpeech"); }

void WindowsVoice::destroySpeech() { Plugin().Call("destroySpeech"); }

void WindowsVoice::addToSpeechQueue(const std::string& text) {
  // Call casts the entry point to the exact types of its arguments, so the text has to go as a
  // const char* and not as a std::string.
  Plugin().Call("addToSpeechQueue", text.c_str());
}

void WindowsVoice::clearSpeechQueue() { Plugin().Call("clearSpeechQueue"); }

void WindowsVoice::statusMessage(char* buffer, int capacity) {
  Plugin().Call("statusMessage", buffer, capacity);
}

void WindowsVoice::speak(const std::string& text, float delay) {
  if (delay == 0) addToSpeechQueue(text);
}

std::string WindowsVoice::GetStatusMessage() {
  constexpr int kCapacity = 40;
  // One byte more, so that the text ends even if a plug-in fills the buffer.
  std::array<char, kCapacity + 1> buffer{};
  statusMessage(buffer.data(), kCapacity);
  return buffer.data();
}

void WindowsVoice::OnEnable() {
  if (theVoice) return;
  theVoice = this;
  Log::Info("Initializing speech");
  initSpeech();
}

void WindowsVoice::OnDestroy() {
  // Components that OnEnable turned away must not shut down the engine that another one started.
  if (theVoice != this) return;
  Log::Info("Destroying speech");
  destroySpeech();
  theVoice = nullptr;
}

}  // namespace aurelith
